// The release program on a real X display: its window as a user (or a window
// manager) sees it, how it ends, and how it fails without a display.
#include <sys/resource.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "display_test_support.h"
#include "x11_session.h"

namespace rookvale::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* title = window_title;

class ShellWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ROOKVALE_REQUIRE_DISPLAY();
    ASSERT_TRUE(x11.connected());
    // The X server takes a moment to drop the windows of a program that just ended.
    for (int i = 0; i < 100 && !x11.windows_titled(title).empty(); ++i) {
      std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(x11.windows_titled(title).empty()) << "a window of an earlier test is still open";
    // The no-display case aborts on purpose; no core file for that.
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
  }

  // Starts the release program as a user whose per-user folders are `home`.
  static std::unique_ptr<ChildProcess> start(const std::filesystem::path& home, const Env& env = {}) {
    auto full = isolated_environment(home);
    for (const auto& [name, value] : env) {
      full[name] = value;
    }
    return std::make_unique<ChildProcess>(std::vector<std::string>{program_under_test()}, full);
  }

  // Closes `window` as the desktop's close button would and expects a clean exit.
  void close_and_expect_exit_0(ChildProcess& shell, Window window) {
    x11.request_close(window);
    const auto status = shell.wait(20s);
    ASSERT_TRUE(status) << "still running after its window was closed";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << "\n"
                                    << shell.error_output();
    EXPECT_EQ(WEXITSTATUS(*status), 0);
  }

  // The window's pixels once they show the mounted console, or the last look after a minute.
  Screenshot wait_until_drawn(Window window) {
    Screenshot shot;
    for (const auto deadline = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(250ms)) {
      shot = x11.screenshot(window);
      if (looks_drawn(shot) && shows_the_rail(shot)) {
        break;
      }
    }
    return shot;
  }

  X11Session x11;
};

TEST_F(ShellWindow, OpensTheConsoleWindowAsConfigured) {
  auto shell = start(make_temp_dir("rookvale-home"));
  const auto window = x11.wait_for_window(shell->pid(), 60s);
  ASSERT_TRUE(window) << "no window\n" << shell->error_output();

  EXPECT_EQ(x11.title(*window), title);
  EXPECT_EQ(x11.instance_name(*window), "com.rookvale.tech")
      << "docks would not find com.rookvale.tech.desktop";

  const auto g = x11.geometry(*window);
  EXPECT_EQ(g.width, 1440);
  EXPECT_EQ(g.height, 900);
  EXPECT_NEAR(g.x, (x11.screen_width() - 1440) / 2.0, 1) << "not centred";
  EXPECT_NEAR(g.y, (x11.screen_height() - 900) / 2.0, 1) << "not centred";

  const auto hints = x11.size_hints(*window);
  ASSERT_TRUE(hints);
  EXPECT_TRUE(hints->flags & PMinSize);
  EXPECT_EQ(hints->min_width, 1024);
  EXPECT_EQ(hints->min_height, 640);
  EXPECT_FALSE(hints->flags & PMaxSize) << "the window must have no maximum size";

  const auto icons = x11.icons(*window);
  ASSERT_EQ(icons.size(), 1U);
  EXPECT_EQ(icons[0].width, 32);
  EXPECT_EQ(icons[0].height, 32);
  ASSERT_EQ(icons[0].argb.size(), 1024U);
  EXPECT_EQ(icons[0].argb[0] >> 24U, 0U) << "corner not transparent";
  EXPECT_EQ(icons[0].argb[2 * 32 + 16], 0xFF2563EBU) << "not the opaque fill colour";

  const auto shot = wait_until_drawn(*window);
  save_png(shot, (test_output_dir() / "main-window.png").string());
  EXPECT_TRUE(looks_drawn(shot)) << "the webview shows no page; see test-output/main-window.png";
  EXPECT_TRUE(shows_the_rail(shot)) << "the console is not mounted; see test-output/main-window.png";

  close_and_expect_exit_0(*shell, *window);
}

TEST_F(ShellWindow, SecondCopyRunsIndependently) {
  // The same user twice: both copies share the per-user storage folders.
  const auto home = make_temp_dir("rookvale-home");
  auto first = start(home);
  const auto first_window = x11.wait_for_window(first->pid(), 60s);
  ASSERT_TRUE(first_window) << first->error_output();
  auto second = start(home);
  const auto second_window = x11.wait_for_window(second->pid(), 60s);
  ASSERT_TRUE(second_window) << "the second copy opened no window of its own\n" << second->error_output();
  EXPECT_NE(*first_window, *second_window);

  close_and_expect_exit_0(*first, *first_window);
  std::this_thread::sleep_for(1s);
  EXPECT_FALSE(second->wait(0ms)) << "closing the first copy ended the second";
  EXPECT_EQ(x11.windows_of(second->pid()).size(), 1U);
  EXPECT_TRUE(looks_drawn(wait_until_drawn(*second_window))) << "the second copy shows no page";
  close_and_expect_exit_0(*second, *second_window);
}

TEST_F(ShellWindow, WithoutDisplayStopsWithMessageAndNoWindow) {
  auto shell =
      start(make_temp_dir("rookvale-home"), {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
  const auto status = shell->wait(30s);
  ASSERT_TRUE(status) << "still running without a display";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGABRT) << "expected an abort";
  EXPECT_NE(
      shell->error_output().find("error while running the RookVale Technician Console: cannot open display"),
      std::string::npos)
      << shell->error_output();
  EXPECT_TRUE(x11.windows_titled(title).empty());
}

}  // namespace
}  // namespace rookvale::testing
