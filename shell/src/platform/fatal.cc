/*
 * Writes the shell's messages to standard error, each with an explicit length because a
 * string_view need not end in a null character.
 */
#include "fatal.h"

#include <cstdio>
#include <cstdlib>

namespace rookvale::platform {

void fatal(std::string_view product, std::string_view description) {
  std::fprintf(stderr, "error while running the %.*s: %.*s\n", static_cast<int>(product.size()),
               product.data(), static_cast<int>(description.size()), description.data());
  // abort need not flush open streams, so the message goes out first.
  std::fflush(stderr);
  std::abort();
}

void write_line(std::string_view product, std::string_view text) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(product.size()), product.data(),
               static_cast<int>(text.size()), text.data());
  std::fflush(stderr);
}

}  // namespace rookvale::platform
