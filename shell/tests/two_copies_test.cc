// Two copies of the program on one home folder: what the technician chooses in either is
// there at the next start, whichever copy closes first. The copies are probe builds,
// whose storage is the release program's; each is closed as the desktop closes a window.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "display_test_support.h"
#include "x11_session.h"

namespace rookvale::testing {
namespace {

using namespace std::chrono_literals;

// Posts `message` to the test, then keeps the page open until the window is closed
// (the promise is held by the page, so that the engine does not collect it).
std::string post_and_wait(const std::string& before, const std::string& message) {
  return before + "window.webkit.messageHandlers.rookvaleProbe.postMessage(" + message +
         "); await new Promise((resolve) => { window.keepOpen = resolve; });";
}

const std::string toggle_theme = post_and_wait("document.querySelector('.theme-toggle').click();",
                                               "'theme ' + localStorage.getItem('rookvale_theme')");
const std::string stay_open = post_and_wait("", "'ready'");
// Says it is ready, then chooses the dark theme a few seconds later, once a second copy
// has started.
const std::string stay_open_then_toggle = post_and_wait(
    "window.webkit.messageHandlers.rookvaleProbe.postMessage('ready');"
    "await new Promise((resolve) => setTimeout(resolve, 4000));"
    "document.querySelector('.theme-toggle').click();",
    "'theme ' + localStorage.getItem('rookvale_theme')");

class TwoCopies : public DisplayTest {
 protected:
  // Starts a probe running `script` and returns it once the page posted its first message.
  std::unique_ptr<ChildProcess> start(const std::string& script, std::string& message) {
    auto copy = std::make_unique<ChildProcess>(std::vector<std::string>{ROOKVALE_PROBE_PROGRAM, script}, env);
    while (auto line = copy->read_line(90s)) {
      if (line->starts_with("message ")) {
        message = line->substr(8);
        break;
      }
    }
    return copy;
  }

  void close(ChildProcess& copy) {
    const auto window = x11.wait_for_window(copy.pid(), 10s);
    ASSERT_TRUE(window);
    x11.request_close(*window);
    const auto status = copy.wait(20s);
    ASSERT_TRUE(status) << "still running after its window was closed";
    // A probe whose script the closing cuts off ends with status 1.
    EXPECT_TRUE(WIFEXITED(*status)) << copy.error_output();
  }

  std::string stored_theme() {
    ChildProcess copy({ROOKVALE_PROBE_PROGRAM, "return localStorage.getItem('rookvale_theme');"}, env);
    std::string result;
    while (auto line = copy.read_line(90s)) {
      if (line->starts_with("result ") || line->starts_with("error ")) {
        result = *line;
        break;
      }
    }
    copy.wait(20s);
    return result;
  }

  // One copy stays open while the other chooses the dark theme (the chooser started
  // first or second); both are closed, the chooser first or last; the next start finds
  // the choice.
  void choose_the_theme_then_close(bool chooser_starts_first, bool chooser_closes_first) {
    std::string message;
    std::unique_ptr<ChildProcess> chooser;
    std::unique_ptr<ChildProcess> other;
    if (chooser_starts_first) {
      chooser = start(stay_open_then_toggle, message);
      ASSERT_EQ(message, "ready") << chooser->error_output();
      other = start(stay_open, message);
      ASSERT_EQ(message, "ready") << other->error_output();
      // The chooser toggles a few seconds after it is ready, with the other copy up.
      while (auto line = chooser->read_line(30s)) {
        if (line->starts_with("message ")) {
          message = line->substr(8);
          break;
        }
      }
    } else {
      other = start(stay_open, message);
      ASSERT_EQ(message, "ready") << other->error_output();
      chooser = start(toggle_theme, message);
    }
    ASSERT_EQ(message, "theme dark") << chooser->error_output();
    // Long enough for the engine to have written what it batches.
    std::this_thread::sleep_for(2s);
    close(chooser_closes_first ? *chooser : *other);
    close(chooser_closes_first ? *other : *chooser);
    EXPECT_EQ(stored_theme(), R"(result "dark")");
  }
};

TEST_F(TwoCopies, KeepTheThemeChosenInTheSecondWhenItClosesFirst) {
  choose_the_theme_then_close(false, true);
}

TEST_F(TwoCopies, KeepTheThemeChosenInTheSecondWhenItClosesLast) {
  choose_the_theme_then_close(false, false);
}

TEST_F(TwoCopies, KeepTheThemeChosenInTheFirstWhenItClosesFirst) { choose_the_theme_then_close(true, true); }

TEST_F(TwoCopies, KeepTheThemeChosenInTheFirstWhenItClosesLast) { choose_the_theme_then_close(true, false); }

}  // namespace
}  // namespace rookvale::testing
