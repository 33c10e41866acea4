// Shared set-up of the tests that run the real shell on an X display.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "child_process.h"
#include "x11_session.h"

namespace rookvale::testing {

using Env = std::map<std::string, std::optional<std::string>>;

/// Skips the test unless an X display is there (the test script runs these under Xvfb).
// A macro, because GTEST_SKIP must stand in the test body itself.
#define ROOKVALE_REQUIRE_DISPLAY() /* NOLINT(cppcoreguidelines-macro-usage) */ \
  do {                                                                         \
    if (std::getenv("DISPLAY") == nullptr) {                                   \
      GTEST_SKIP() << "needs an X display: run under xvfb-run";                \
    }                                                                          \
  } while (false)

/// A session bus of the test's own, with no activatable services, so that what answers
/// on it (a fake portal, or nothing) is decided by the test alone.
class PrivateBus {
 public:
  PrivateBus();
  [[nodiscard]] const std::string& address() const { return address_; }

 private:
  std::filesystem::path dir_;
  std::optional<ChildProcess> daemon_;
  std::string address_;
};

/// Fresh per-user folders (data, cache, config, runtime), a pinned locale and time
/// zone, and no accessibility bus: the environment every shell in a test starts with.
Env isolated_environment(const std::filesystem::path& home);

/// A test of programs on the X display, each started with `env`: fresh per-user folders
/// and a session bus of the test's own.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override;

  PrivateBus bus;
  X11Session x11;
  Env env;
};

/// The title of the program's window.
inline constexpr const char* window_title = "RookVale Technician Console";

/// The page counts as drawn once the webview shows text and colours, not a blank or
/// single-colour area.
bool looks_drawn(const Screenshot& shot);

/// The colour down the window's left edge, below the rail's items; 0 when there is none.
std::uint32_t rail_colour(const Screenshot& shot);

/// The console frame is mounted once its navigation rail is there: the rail's
/// background (light or dark theme) down the window's left edge.
bool shows_the_rail(const Screenshot& shot);

/// The release program under test: the build's, or another copy of it (the package
/// test points ROOKVALE_PROGRAM_UNDER_TEST at the installed /usr/bin/rookvale-tech).
std::string program_under_test();

/// The folder where tests leave screenshots for a person to look at.
std::filesystem::path test_output_dir();

/// A file's whole content; empty when it cannot be read.
std::string read_file(const std::filesystem::path& path);

}  // namespace rookvale::testing
