// A test build of the shell: the release program plus a way to look inside the page.
//   rookvale-tech-probe '<body of an async function>'
// Prints "mounted" once the console's #root has content, then runs the function in the
// page and prints "result <JSON>" (exit 0) or "error <text>" (exit 1). Whatever the
// page posts to window.webkit.messageHandlers.rookvaleProbe is printed as
// "message <text>" as it arrives, and each context menu about to be shown as
// "menu <labels>" ("|" between them; nothing after "menu" when none is shown).
#include <cstdio>
#include <string>
#include <string_view>

#include "main/config.h"
#include "platform/app.h"

namespace {

void print_line(std::string_view kind, std::string_view text) {
  std::printf("%.*s %.*s\n", static_cast<int>(kind.size()), kind.data(), static_cast<int>(text.size()),
              text.data());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: rookvale-tech-probe '<async function body>'\n");
    return 2;
  }
  const std::string body = argv[1];
  rookvale::platform::BuildOptions options;
  options.quit_on_sigterm = true;
  options.on_page_message = [](std::string_view text) { print_line("message", text); };
  options.on_context_menu = [](std::string_view labels) { print_line("menu", labels); };
  options.on_mounted = [body](rookvale::platform::Page& page) {
    print_line("mounted", "");
    page.run_async_script(body, [&page](bool ok, const std::string& result) {
      print_line(ok ? "result" : "error", result);
      page.quit(ok ? 0 : 1);
    });
  };
  auto app = rookvale::platform::Application::build(rookvale::shell_config(), std::move(options));
  app.run();
}
