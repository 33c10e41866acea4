// The RookVale Technician Console: builds the application from its compiled-in
// configuration and runs the main loop until the window is closed.
#include "main/config.h"
#include "platform/app.h"

int main() {
  auto app = rookvale::platform::Application::build(rookvale::shell_config());
  app.run();
}
