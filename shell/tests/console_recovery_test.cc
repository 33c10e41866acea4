// The release program when its web process ends: killed by its id, the console comes
// back and answers the technician; killed again soon after, the window says that it
// stopped and offers Reload, which brings it back.
#include <X11/keysym.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "display_test_support.h"
#include "x11_session.h"

namespace rookvale::testing {
namespace {

using namespace std::chrono_literals;

// Where the top bar's theme toggle sits in the 1440 by 900 window.
constexpr int theme_toggle_x = 1182;
constexpr int theme_toggle_y = 25;

// The engine's memory settings the shell makes for its web processes, spelled here rather
// than read from the shell's list, so the test checks what the shell actually set.
const std::vector<std::pair<std::string, std::string>>& memory_settings() {
  static const std::vector<std::pair<std::string, std::string>> settings{
      {"JSC_useGenerationalGC", "0"},
      {"GLIBC_TUNABLES", "glibc.malloc.mmap_threshold=1048576"},
      {"JSC_useFTLJIT", "0"}};
  return settings;
}

// The web process `parent` started; 0 when there is none.
pid_t web_process_of(pid_t parent) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) {
      continue;
    }
    // pid (comm) state ppid …: the name may hold spaces, so read after its last ')'.
    const auto name_start = line.find('(');
    const auto name_end = line.rfind(')');
    if (name_start == std::string::npos || name_end == std::string::npos) {
      continue;
    }
    const std::string name = line.substr(name_start + 1, name_end - name_start - 1);
    char state = 0;
    int ppid = 0;
    if (name == "WebKitWebProces" && std::sscanf(line.c_str() + name_end + 1, " %c %d", &state, &ppid) == 2 &&
        ppid == parent && state != 'Z') {
      return std::stoi(entry.path().filename().string());
    }
  }
  return 0;
}

// The value of the variable `name` in the environment process `pid` started with; nothing
// when it has none.
std::optional<std::string> environment_value(pid_t pid, const std::string& name) {
  std::ifstream environ("/proc/" + std::to_string(pid) + "/environ");
  const std::string prefix = name + "=";
  for (std::string entry; std::getline(environ, entry, '\0');) {
    if (entry.starts_with(prefix)) {
      return entry.substr(prefix.size());
    }
  }
  return std::nullopt;
}

class ConsoleRecovery : public ::testing::Test {
 protected:
  void SetUp() override {
    ROOKVALE_REQUIRE_DISPLAY();
    ASSERT_TRUE(x11.connected());
    auto env = isolated_environment(make_temp_dir("rookvale-home"));
    // The memory settings are the shell's to make here, whatever the test's own environment holds.
    for (const auto& [name, value] : memory_settings()) {
      env[name] = std::nullopt;
    }
    shell = std::make_unique<ChildProcess>(std::vector<std::string>{program_under_test()}, env);
    const auto shown = x11.wait_for_window(shell->pid(), 60s);
    ASSERT_TRUE(shown) << shell->error_output();
    window = *shown;
    ASSERT_TRUE(wait_for([this] { return shows_the_rail(x11.screenshot(window)); }))
        << "the console did not mount\n"
        << shell->error_output();
  }

  void TearDown() override {
    if (shell) {
      x11.request_close(window);
      const auto status = shell->wait(20s);
      EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << shell->error_output();
    }
  }

  static bool wait_for(const std::function<bool()>& done, std::chrono::seconds limit = 60s) {
    for (const auto deadline = std::chrono::steady_clock::now() + limit;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
      if (done()) {
        return true;
      }
    }
    return false;
  }

  // Kills the web process and waits for its end to be seen; the id of the one killed.
  pid_t kill_web_process() {
    const pid_t old = web_process_of(shell->pid());
    EXPECT_NE(old, 0) << "no web process";
    kill(old, SIGKILL);
    wait_for([&] { return web_process_of(shell->pid()) != old; }, 10s);
    return old;
  }

  // The console answers: the theme toggle, clicked as a user does, recolours the rail.
  void expect_console_answers(const std::string& what) {
    ASSERT_TRUE(wait_for([this] { return shows_the_rail(x11.screenshot(window)); }))
        << what << ": the console is not back\n"
        << shell->error_output();
    // The rail shows before the page takes clicks: click until the colour changes.
    const auto before = rail_colour(x11.screenshot(window));
    const auto area = x11.geometry(window);
    EXPECT_TRUE(wait_for(
        [&] {
          x11.click(area.x + theme_toggle_x, area.y + theme_toggle_y, 1);
          return wait_for(
              [&] {
                return shows_the_rail(x11.screenshot(window)) &&
                       rail_colour(x11.screenshot(window)) != before;
              },
              2s);
        },
        20s))
        << what << ": the console does not answer a click";
  }

  [[nodiscard]] size_t lines_with(const std::string& text) const {
    const auto errors = shell->error_output();
    size_t count = 0;
    for (auto at = errors.find(text); at != std::string::npos; at = errors.find(text, at + 1)) {
      ++count;
    }
    return count;
  }

  X11Session x11;
  std::unique_ptr<ChildProcess> shell;
  Window window = 0;
};

TEST_F(ConsoleRecovery, ComesBackWhenItsWebProcessIsKilled) {
  const pid_t killed = kill_web_process();
  ASSERT_TRUE(wait_for([&] { return web_process_of(shell->pid()) != 0; }, 20s)) << "no new web process";
  EXPECT_NE(web_process_of(shell->pid()), killed);
  expect_console_answers("after the kill");
  save_png(x11.screenshot(window), (test_output_dir() / "console-restarted.png").string());
  EXPECT_EQ(lines_with("the console's web process crashed; the console was restarted"), 1U)
      << shell->error_output();
}

// The engine's memory settings, which the shell makes for its web process, and again for
// the one it restarts: script heap collections that are always full (what section switches
// leave behind waits for nothing), large blocks mapped on their own, and no last compiler
// tier (bench/soak.mjs).
TEST_F(ConsoleRecovery, EveryWebProcessRunsWithTheConsolesMemorySettings) {
  const auto expect_settings = [&](const std::string& which) {
    const pid_t web = web_process_of(shell->pid());
    for (const auto& [name, value] : memory_settings()) {
      EXPECT_EQ(environment_value(web, name), std::optional<std::string>{value}) << which << ": " << name;
    }
  };
  expect_settings("the first web process");
  kill_web_process();
  ASSERT_TRUE(wait_for([&] { return web_process_of(shell->pid()) != 0; }, 20s)) << "no new web process";
  expect_settings("the restarted web process");
  expect_console_answers("after the kill");
}

TEST_F(ConsoleRecovery, OffersReloadWhenItEndsAgainSoonAfterARestart) {
  kill_web_process();
  ASSERT_TRUE(wait_for([&] { return web_process_of(shell->pid()) != 0; }, 20s)) << "no new web process";
  kill_web_process();
  ASSERT_TRUE(wait_for([&] { return lines_with("it was not restarted, Reload is offered") == 1; }, 10s))
      << shell->error_output();
  // Nothing restarts by itself: the notice covers the window, the rail is hidden.
  std::this_thread::sleep_for(3s);
  EXPECT_EQ(web_process_of(shell->pid()), 0) << "a web process was started without Reload";
  const auto shot = x11.screenshot(window);
  save_png(shot, (test_output_dir() / "console-stopped.png").string());
  EXPECT_FALSE(shows_the_rail(shot)) << "the window still shows the console's last frame";
  EXPECT_TRUE(looks_drawn(shot) || !shows_the_rail(shot));

  // Reload has the focus: Return presses it, after a click that gives the window focus.
  const auto area = x11.geometry(window);
  x11.click(area.x + 40, area.y + 40, 1);
  x11.press_key(XK_Return);
  expect_console_answers("after Reload");
  EXPECT_EQ(lines_with("the console's web process"), 2U) << shell->error_output();
}

}  // namespace
}  // namespace rookvale::testing
