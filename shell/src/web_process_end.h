// What the shell does when the console's web process ends: restart it, unless it ended
// again soon after the last restart, when the window offers Reload instead (never a loop).
// Pure decisions; the toolkit glue is platform/recovery.cc.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace rookvale {

/// Why the engine says the web process ended.
enum class WebProcessEnd { crashed, exceeded_memory_limit, ended_by_program };

enum class AfterEnd {
  /// Load the console again, with a note that it was restarted.
  restart,
  /// Show that the console stopped, with a Reload button; load nothing by itself.
  offer_reload,
};

/// Shown over the console once it has been restarted.
inline constexpr std::string_view restarted_notice = "The console stopped unexpectedly and was restarted";
/// Shown in place of the console when it ended again soon after a restart.
inline constexpr std::string_view stopped_notice =
    "The console stopped unexpectedly again and was not restarted";

/// Decides each end of the web process: the first is restarted; one within `quiet` of
/// the last restart (automatic or asked for) is not.
class RestartGuard {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RestartGuard(std::chrono::milliseconds quiet = std::chrono::seconds{5}) : quiet_(quiet) {}

  AfterEnd on_end(Clock::time_point now);
  /// The technician asked for a reload: it counts as a restart.
  void on_reload(Clock::time_point now) { last_restart_ = now; }

 private:
  std::chrono::milliseconds quiet_;
  std::optional<Clock::time_point> last_restart_;
};

/// The one line for standard error about an end of the web process and what follows.
std::string web_process_end_line(WebProcessEnd end, AfterEnd after);

/// Style rules that draw the shell's notice (`.console-notice`) in the page's colours,
/// from the values of `menu_colour_properties` (see webview_policy.h); the console's
/// light colours when they are not all hex colours.
std::string notice_css(std::string_view colours);

}  // namespace rookvale
