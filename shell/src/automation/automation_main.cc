// The automation build of the shell, for the end-to-end tests: the release program
// (same configuration, asset table, scheme and window) that WebKitWebDriver can drive.
// Like the release program it reads no option, variable or file of its own; the driver
// starts it and ends it by closing the session.
#include <utility>

#include "main/config.h"
#include "platform/app.h"

int main() {
  rookvale::platform::BuildOptions options;
  options.automation = true;
  auto app = rookvale::platform::Application::build(rookvale::shell_config(), std::move(options));
  app.run();
}
