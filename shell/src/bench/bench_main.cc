// The bench build of the shell: the release program plus one line on standard output,
// "mounted_ms=<milliseconds since the process started>", as soon as the console's
// #root has content, then one line "phases_ms=..." that tells where that time went (see
// below). It keeps running until SIGTERM and exits 0, so that an outside tool can sample
// the memory of the whole process tree at that moment.
//   rookvale-tech-bench                       (bench/shell-mount.sh)
//   rookvale-tech-bench '<async function body>'   (bench/section-switch.sh)
// With a body, it runs it in the page after the phases line, prints each text the page
// posts to window.webkit.messageHandlers.rookvaleProbe as a line of its own, then
// "done <result>" and exits 0 (1 when the body failed).
//
// The start: a bench script that starts the program sets ROOKVALE_BENCH_STARTED_US to the
// wall-clock time (microseconds since the epoch, bash's EPOCHREALTIME) just before the
// program is executed, and the floor (bench/floor.c) reads the same variable, so both
// count from the same moment on the same clock as the page's performance.timeOrigin.
// Without it, the kernel's start time of the process (10 ms ticks) is used.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <glib.h>

#include "main/config.h"
#include "platform/app.h"

namespace {

// The page's own marks: when its navigation started, as wall-clock time, then the document
// parsed and the scripts run (the console's script is a module, which runs just before
// DOMContentLoaded) and the first contentful paint, as milliseconds after that start (-1
// when the engine reports no paint within 5 s).
constexpr const char* page_marks = R"js(const t = performance.timing;
const paint = await new Promise((resolve) => {
  const seen = () => performance.getEntriesByName('first-contentful-paint')[0];
  if (seen()) return resolve(seen().startTime);
  new PerformanceObserver(() => { if (seen()) resolve(seen().startTime); }).observe({ type: 'paint', buffered: true });
  setTimeout(() => resolve(-1), 5000);
});
return [performance.timeOrigin, t.domInteractive - t.navigationStart, t.domContentLoadedEventStart - t.navigationStart, paint];)js";

double wall_clock_ms() { return static_cast<double>(g_get_real_time()) / 1000.0; }

// The process's start as wall-clock milliseconds: the bench script's mark, or the
// kernel's start time of the process. Nothing when neither can tell.
std::optional<double> process_start_wall_ms() {
  if (const char* mark = std::getenv("ROOKVALE_BENCH_STARTED_US"); mark != nullptr && *mark != '\0') {
    return std::strtod(mark, nullptr) / 1000.0;
  }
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
  const double since_boot_ms =
      static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
  return wall_clock_ms() - (since_boot_ms - start_ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

// "phases_ms=main=.. navigation=.. parsed=.. scripts=.. mounted=.. painted=..", each in
// milliseconds since the process started; `marks` is the answer to `page_marks`.
void print_phases(double main_ms, double mounted_ms, double start_wall_ms, const std::string& marks) {
  double navigation_wall = 0;
  double parsed = 0;
  double scripts = 0;
  double paint = 0;
  if (std::sscanf(marks.c_str(), "[%lf,%lf,%lf,%lf]", &navigation_wall, &parsed, &scripts, &paint) != 4) {
    std::printf("phases_ms=unknown\n");
  } else {
    const double navigation = navigation_wall - start_wall_ms;
    std::printf("phases_ms=main=%.0f navigation=%.0f parsed=%.0f scripts=%.0f mounted=%.0f", main_ms,
                navigation, navigation + parsed, navigation + scripts, mounted_ms);
    if (paint >= 0) {
      std::printf(" painted=%.0f", navigation + paint);
    }
    std::printf("\n");
  }
  std::fflush(stdout);
}

void print_line(std::string_view text) {
  std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const double start_wall_ms = process_start_wall_ms().value_or(wall_clock_ms());
  const double main_ms = wall_clock_ms() - start_wall_ms;
  const std::string body = argc > 1 ? argv[1] : "";
  rookvale::platform::BuildOptions options;
  options.quit_on_sigterm = true;
  if (!body.empty()) {
    options.on_page_message = print_line;
  }
  options.on_mounted = [main_ms, start_wall_ms, body](rookvale::platform::Page& page) {
    const double mounted_ms = wall_clock_ms() - start_wall_ms;
    std::printf("mounted_ms=%.0f\n", mounted_ms);
    std::fflush(stdout);
    page.run_async_script(
        page_marks, [&page, main_ms, mounted_ms, start_wall_ms, body](bool ok, const std::string& marks) {
          print_phases(main_ms, mounted_ms, start_wall_ms, ok ? marks : "");
          if (body.empty()) {
            return;
          }
          page.run_async_script(body, [&page](bool done, const std::string& result) {
            print_line((done ? "done " : "error ") + result);
            page.quit(done ? 0 : 1);
          });
        });
  };
  auto app = rookvale::platform::Application::build(rookvale::shell_config(), std::move(options));
  app.run();
}
