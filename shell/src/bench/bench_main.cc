// The bench build of the shell: the release program plus one line on standard output,
// "mounted_ms=<milliseconds since the process started>", as soon as the console's
// #root has content, then one line "phases_ms=..." that tells where that time went (see
// below). It keeps running until SIGTERM and exits 0, so that an outside tool can sample
// the memory of the whole process tree at that moment.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <glib.h>

#include "main/config.h"
#include "platform/app.h"

namespace {

const auto main_entered = std::chrono::steady_clock::now();

// The page's own marks: when its navigation started, as wall-clock time, then the document
// parsed and the scripts run (the console's script is a module, which runs just before
// DOMContentLoaded), as milliseconds after that start.
constexpr const char* page_marks = R"js(const t = performance.timing;
return [performance.timeOrigin, t.domInteractive - t.navigationStart, t.domContentLoadedEventStart - t.navigationStart];)js";

// Milliseconds since the kernel started this process, so that loading the program
// and its libraries counts too. Nothing when /proc cannot tell.
std::optional<double> ms_since_process_start() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) {
    return std::nullopt;
  }
  // Fields after the command name (which may hold spaces) start after the last ")";
  // the start time is field 22, the 20th after it.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 0; i < 20 && fields >> field; ++i) {
  }
  const double start_ticks = std::strtod(field.c_str(), nullptr);
  if (start_ticks <= 0) {
    return std::nullopt;
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double now_ms = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
  return now_ms - start_ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// "phases_ms=main=.. navigation=.. parsed=.. scripts=.. mounted=..", each in
// milliseconds since the process started; `marks` is the answer to `page_marks`.
void print_phases(double main_ms, double mounted_ms, double process_start_epoch_ms,
                  const std::string& marks) {
  double navigation_epoch = 0;
  double parsed = 0;
  double scripts = 0;
  if (std::sscanf(marks.c_str(), "[%lf,%lf,%lf]", &navigation_epoch, &parsed, &scripts) != 3) {
    std::printf("phases_ms=unknown\n");
  } else {
    const double navigation = navigation_epoch - process_start_epoch_ms;
    std::printf("phases_ms=main=%.0f navigation=%.0f parsed=%.0f scripts=%.0f mounted=%.0f\n", main_ms,
                navigation, navigation + parsed, navigation + scripts, mounted_ms);
  }
  std::fflush(stdout);
}

}  // namespace

int main() {
  const double main_ms = ms_since_process_start().value_or(0);
  rookvale::platform::BuildOptions options;
  options.quit_on_sigterm = true;
  options.on_mounted = [main_ms](rookvale::platform::Page& page) {
    const double in_process =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - main_entered).count();
    const auto since_start = ms_since_process_start();
    // The tick clock is coarse (10 ms); never report less than what main() itself saw.
    const double ms = since_start && *since_start >= in_process ? *since_start : in_process;
    std::printf("mounted_ms=%.0f\n", ms);
    std::fflush(stdout);
    const double process_start_epoch_ms = static_cast<double>(g_get_real_time()) / 1000.0 - ms;
    page.run_async_script(page_marks,
                          [main_ms, ms, process_start_epoch_ms](bool ok, const std::string& marks) {
                            print_phases(main_ms, ms, process_start_epoch_ms, ok ? marks : "");
                          });
  };
  auto app = rookvale::platform::Application::build(rookvale::shell_config(), std::move(options));
  app.run();
}
