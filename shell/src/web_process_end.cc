/*
 * Decides between restarting and offering a reload, and builds the log line and the notice's style
 * rules that go with it. The guard's only state is the time of the last restart, so the caller has
 * to report reloads as well as ends.
 */
#include "web_process_end.h"

#include "webview_policy.h"

namespace rookvale {

AfterEnd RestartGuard::on_end(Clock::time_point now) {
  // An offer does not move the time: with 5 s of quiet and a restart at 1 s, ends at 2 s and 3 s
  // are offers, and one at 6 s restarts, since 5 < 5 is false.
  if (last_restart_ && now - *last_restart_ < quiet_) {
    return AfterEnd::offer_reload;
  }
  last_restart_ = now;
  return AfterEnd::restart;
}

std::string web_process_end_line(WebProcessEnd end, AfterEnd after) {
  std::string line = "the console's web process ";
  switch (end) {
    case WebProcessEnd::crashed:
      line += "crashed";
      break;
    case WebProcessEnd::exceeded_memory_limit:
      line += "went over its memory limit";
      break;
    case WebProcessEnd::ended_by_program:
      line += "was ended";
      break;
  }
  line += after == AfterEnd::restart ? "; the console was restarted"
                                     : " again soon after a restart; it was not restarted, Reload is offered";
  return line;
}

std::string notice_css(std::string_view colours) {
  auto values = page_colour_values(colours);
  if (values.empty()) {
    // Six hex colours are needed here too, or the indexing below would run past an empty list.
    values = page_colour_values("#fff #1b2733 #d5dce3 #2f6fdb #fff #5c6b7a");
  }
  const auto& panel = values[0];
  const auto& text = values[1];
  const auto& border = values[2];
  const auto& accent = values[3];
  const auto& on_accent = values[4];
  return ".console-notice { background-color: " + panel + "; color: " + text + "; border: 1px solid " +
         border + "; border-radius: 6px; padding: 10px 14px; }\n" +
         ".console-notice.stopped { border: none; border-radius: 0; }\n" +
         ".console-notice button { background: " + accent + "; color: " + on_accent +
         "; border: none; box-shadow: none; padding: 4px 14px; }\n" +
         ".console-notice button.flat { background: transparent; color: " + text + "; }\n";
}

}  // namespace rookvale
