/*
 * Checks the restart decisions, the log line and the notice's style rules. The guard is handed
 * made-up times, so the tests need no waiting.
 */
#include "web_process_end.h"

#include <gtest/gtest.h>

#include <vector>

namespace rookvale {
namespace {

using namespace std::chrono_literals;

struct GuardCase {
  const char* name;
  std::vector<std::chrono::milliseconds> ends;  // since the program started
  std::vector<AfterEnd> expected;
};

// Each case feeds its ends in order to one guard, as a decision depends on the restart before it.
// In "ends far apart" each gap is 6 s, over the 5 s limit; "just at the limit" has a gap of
// exactly 5 s, which already restarts.
TEST(RestartGuard, RestartsUnlessTheConsoleEndsAgainSoonAfterARestart) {
  const std::vector<GuardCase> cases = {
      {"a first end", {100ms}, {AfterEnd::restart}},
      {"ends far apart", {1s, 7s, 13s}, {AfterEnd::restart, AfterEnd::restart, AfterEnd::restart}},
      {"an end soon after a restart", {1s, 3s}, {AfterEnd::restart, AfterEnd::offer_reload}},
      // Once Reload is offered nothing restarts by itself: a later end offers it again.
      {"ends in a row", {1s, 2s, 3s}, {AfterEnd::restart, AfterEnd::offer_reload, AfterEnd::offer_reload}},
      {"just at the limit", {1s, 6s}, {AfterEnd::restart, AfterEnd::restart}},
  };
  for (const auto& c : cases) {
    // A new guard for each case, so that no restart time carries over from the one before.
    RestartGuard guard{5s};
    const auto start = RestartGuard::Clock::time_point{};
    std::vector<AfterEnd> got;
    for (const auto end : c.ends) {
      got.push_back(guard.on_end(start + end));
    }
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

TEST(RestartGuard, AReloadAskedForCountsAsARestart) {
  RestartGuard guard{5s};
  const auto start = RestartGuard::Clock::time_point{};
  EXPECT_EQ(guard.on_end(start + 1s), AfterEnd::restart);
  EXPECT_EQ(guard.on_end(start + 2s), AfterEnd::offer_reload);
  // The reload moves the last restart from 1 s to 20 s. The end at 22 s is then only 2 s after it
  // and gets an offer, while the one at 40 s is 20 s after it and restarts.
  guard.on_reload(start + 20s);
  EXPECT_EQ(guard.on_end(start + 22s), AfterEnd::offer_reload);
  EXPECT_EQ(guard.on_end(start + 40s), AfterEnd::restart);
}

TEST(WebProcessEndLine, NamesTheReasonAndWhatFollows) {
  EXPECT_EQ(web_process_end_line(WebProcessEnd::crashed, AfterEnd::restart),
            "the console's web process crashed; the console was restarted");
  EXPECT_EQ(web_process_end_line(WebProcessEnd::exceeded_memory_limit, AfterEnd::offer_reload),
            "the console's web process went over its memory limit again soon after a restart; it was not "
            "restarted, Reload is offered");
  EXPECT_EQ(web_process_end_line(WebProcessEnd::ended_by_program, AfterEnd::restart),
            "the console's web process was ended; the console was restarted");
}

TEST(NoticeCss, DrawsTheNoticeInThePageColoursElseTheLightOnes) {
  const auto dark = notice_css("#171b21 #e6eaef #2a323d #4c8bf5 #fff #93a1b1");
  EXPECT_NE(
      dark.find(".console-notice { background-color: #171b21; color: #e6eaef; border: 1px solid #2a323d;"),
      std::string::npos)
      << dark;
  EXPECT_NE(dark.find("button { background: #4c8bf5; color: #fff;"), std::string::npos) << dark;
  // No colours, a named colour among hex ones, and too few colours: each makes the whole set fall
  // back, without mixing in the values that could be read.
  for (const char* unreadable : {"", "#171b21 red #2a323d #4c8bf5 #fff #93a1b1", "#fff"}) {
    EXPECT_NE(notice_css(unreadable).find("background-color: #fff; color: #1b2733;"), std::string::npos)
        << unreadable;
  }
}

}  // namespace
}  // namespace rookvale
