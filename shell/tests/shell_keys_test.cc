// The shell's own keys in the real window: Ctrl+Q quits, Ctrl+plus, Ctrl+minus and Ctrl+0
// zoom the page. The keys come from a user's keyboard (XTest), through the probe build.
#include <X11/keysym.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "display_test_support.h"
#include "x11_session.h"

namespace rookvale::testing {
namespace {

using namespace std::chrono_literals;

class ShellKeys : public DisplayTest {
 protected:
  // A click on the top bar's title, where it changes nothing, gives the window the focus.
  void focus_window(ChildProcess& shell) {
    const auto window = x11.wait_for_window(shell.pid(), 10s);
    ASSERT_TRUE(window);
    const auto area = x11.geometry(*window);
    x11.click(area.x + 200, area.y + 20, 1);
  }
};

TEST_F(ShellKeys, CtrlQQuitsWithStatus0) {
  ChildProcess shell({ROOKVALE_PROBE_PROGRAM, R"js(
    window.webkit.messageHandlers.rookvaleProbe.postMessage('ready');
    await new Promise(() => {});
  )js"},
                     env);
  while (auto line = shell.read_line(90s)) {
    if (*line == "message ready") {
      focus_window(shell);
      x11.press_keys({XK_Control_L, XK_q});
      break;
    }
  }
  const auto status = shell.wait(20s);
  ASSERT_TRUE(status) << "Ctrl+Q did not end the program\n" << shell.error_output();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << shell.error_output();
}

TEST_F(ShellKeys, CtrlPlusMinusAndZeroZoomThePage) {
  // The page's layout width shrinks as the page zooms in: at 110% it is the window's
  // width over 1.1. Each step waits for the width to change.
  ChildProcess shell({ROOKVALE_PROBE_PROGRAM, R"js(
    const post = (m) => window.webkit.messageHandlers.rookvaleProbe.postMessage(m);
    const widths = [innerWidth];
    for (const step of ['in', 'in', 'out', 'reset', 'in-keypad']) {
      const before = innerWidth;
      post(step);
      for (let i = 0; i < 100 && innerWidth === before; i++) await new Promise((r) => setTimeout(r, 50));
      widths.push(innerWidth);
    }
    return widths;
  )js"},
                     env);
  std::string result;
  bool focused = false;
  while (auto line = shell.read_line(90s)) {
    if (line->starts_with("message ")) {
      if (!focused) {
        focus_window(shell);
        focused = true;
      }
      const auto step = line->substr(8);
      if (step == "in") {
        x11.press_keys({XK_Control_L, XK_equal});
      } else if (step == "out") {
        x11.press_keys({XK_Control_L, XK_minus});
      } else if (step == "reset") {
        x11.press_keys({XK_Control_L, XK_0});
      } else if (step == "in-keypad") {
        x11.press_keys({XK_Control_L, XK_KP_Add});
      }
    } else if (line->starts_with("result ") || line->starts_with("error ")) {
      result = *line;
      break;
    }
  }
  const auto status = shell.wait(20s);
  EXPECT_TRUE(status && WIFEXITED(*status)) << shell.error_output();
  // 1440 wide: 100%, 110%, 125%, back to 110%, 100%, and 110% again from the keypad.
  EXPECT_EQ(result, "result [1440,1309,1152,1309,1440,1309]") << shell.error_output();
}

}  // namespace
}  // namespace rookvale::testing
