#include "fatal.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rookvale::platform {

void fatal(std::string_view product, std::string_view description) {
  std::string message = "error while running the ";
  message.append(product).append(": ").append(description).append("\n");
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace rookvale::platform
