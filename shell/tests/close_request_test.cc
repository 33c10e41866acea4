// Closing the window while a session window is open asks first, through the page's
// beforeunload; keeping on working leaves everything as it was, quitting ends the
// program. The keys and clicks come from a user's keyboard and mouse (XTest).
#include <X11/keysym.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "display_test_support.h"
#include "x11_session.h"

namespace rookvale::testing {
namespace {

using namespace std::chrono_literals;

// Opens a session window (a stub one: no server answers in the shell), then waits.
constexpr const char* open_a_session = R"js(
  const connect = () => [...document.querySelectorAll('button')].find((b) => b.textContent === 'Connect');
  while (!connect()) await new Promise((resolve) => setTimeout(resolve, 50));
  connect().click();
  while (!document.querySelector('[role="dialog"]')) await new Promise((resolve) => setTimeout(resolve, 50));
  const title = document.querySelector('[role="dialog"] h3').getBoundingClientRect();
  window.webkit.messageHandlers.rookvaleProbe.postMessage(`open ${Math.round(title.x + 10)} ${Math.round(title.y + title.height / 2)}`);
  await new Promise((resolve) => { window.keepOpen = resolve; });
)js";

class CloseRequest : public ::testing::Test {
 protected:
  void SetUp() override {
    ROOKVALE_REQUIRE_DISPLAY();
    ASSERT_TRUE(x11.connected());
    shell = std::make_unique<ChildProcess>(std::vector<std::string>{ROOKVALE_PROBE_PROGRAM, open_a_session},
                                           isolated_environment(make_temp_dir("rookvale-home")));
    int title_x = 0;
    int title_y = 0;
    while (auto line = shell->read_line(90s)) {
      if (std::sscanf(line->c_str(), "message open %d %d", &title_x, &title_y) == 2) {
        break;
      }
    }
    const auto shown = x11.wait_for_window(shell->pid(), 10s);
    ASSERT_TRUE(shown) << shell->error_output();
    window = *shown;
    // A click on the session window's title, where it changes nothing, gives the window
    // the focus (and the page a user's gesture).
    const auto area = x11.geometry(window);
    x11.click(area.x + title_x, area.y + title_y, 1);
  }

  // The program's windows with its title: the console's, and the question's when shown
  // (a tooltip, also a window of the program, has none).
  size_t titled_windows() { return x11.windows_titled(window_title).size(); }

  // Waits until the program shows `count` titled windows: 2 with the question, 1 without.
  bool titled_windows_become(size_t count) {
    for (int i = 0; i < 50; ++i) {
      if (titled_windows() == count) {
        return true;
      }
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }
  bool question_shown() { return titled_windows_become(2); }
  bool question_gone() { return titled_windows_become(1); }

  X11Session x11;
  std::unique_ptr<ChildProcess> shell;
  Window window = 0;
};

TEST_F(CloseRequest, CtrlQWithASessionOpenAsksAndKeepingOnWorkingKeepsIt) {
  x11.press_keys({XK_Control_L, XK_q});
  ASSERT_TRUE(question_shown()) << "no question\n" << shell->error_output();
  x11.press_key(XK_Escape);
  ASSERT_TRUE(question_gone());
  std::this_thread::sleep_for(6s);  // past the wait for a page that does not answer
  EXPECT_FALSE(shell->wait(0ms)) << "the program ended though the technician kept working";
  EXPECT_EQ(titled_windows(), 1U) << shell->error_output();

  x11.request_close(window);
  // No new gesture in the page since the last question: it asks all the same.
  ASSERT_TRUE(question_shown()) << "closing the window did not ask\n" << shell->error_output();
  x11.press_keys({XK_Alt_L, XK_q});
  const auto status = shell->wait(20s);
  ASSERT_TRUE(status) << "Quit did not end the program";
  EXPECT_TRUE(WIFEXITED(*status)) << shell->error_output();
}

}  // namespace
}  // namespace rookvale::testing
