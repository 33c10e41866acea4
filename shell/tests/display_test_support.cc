/*
 * Supplies what the display tests share: a private D-Bus daemon, a per-home environment, and pixel
 * checks on screenshots. A DisplayTest constructs its bus and X11 session as members before SetUp
 * runs, so SetUp only checks that both came up and then builds env around them. Tests pass env to
 * the programs they start, then poll screenshots through the pixel checks.
 */
#include "display_test_support.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace rookvale::testing {

PrivateBus::PrivateBus() : dir_(make_temp_dir("rookvale-bus")) {
  const auto config = dir_ / "session.conf";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // daemon reads it.
  std::ofstream(config) << "<busconfig>\n"
                           "  <type>session</type>\n"
                           "  <listen>unix:dir="
                        << dir_.string()
                        << "</listen>\n"
                           "  <auth>EXTERNAL</auth>\n"
                           "  <policy context=\"default\">\n"
                           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                           "    <allow eavesdrop=\"true\"/>\n"
                           "    <allow own=\"*\"/>\n"
                           "  </policy>\n"
                           "</busconfig>\n";
  daemon_.emplace(std::vector<std::string>{"/usr/bin/dbus-daemon", "--nofork", "--print-address=1",
                                           "--config-file=" + config.string()});
  // The daemon prints its address on standard output; without a line within 10 seconds the address
  // stays empty, which SetUp reports as a failure.
  address_ = daemon_->read_line(std::chrono::seconds(10)).value_or("");
}

Env isolated_environment(const std::filesystem::path& home) {
  for (const char* sub : {"data", "cache", "config", "runtime"}) {
    std::filesystem::create_directories(home / sub);
  }
  // The XDG specification wants the runtime folder accessible to its owner alone.
  std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
  // LC_ALL and LANGUAGE would take precedence over LANG, so they carry no value.
  return {
      {"HOME", home.string()},
      {"XDG_DATA_HOME", (home / "data").string()},
      {"XDG_CACHE_HOME", (home / "cache").string()},
      {"XDG_CONFIG_HOME", (home / "config").string()},
      {"XDG_RUNTIME_DIR", (home / "runtime").string()},
      {"LANG", "en_US.UTF-8"},
      {"LC_ALL", std::nullopt},
      {"LANGUAGE", std::nullopt},
      {"TZ", "UTC"},
      {"NO_AT_BRIDGE", "1"},
  };
}

void DisplayTest::SetUp() {
  ROOKVALE_REQUIRE_DISPLAY();
  ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
  ASSERT_TRUE(x11.connected());
  env = isolated_environment(make_temp_dir("rookvale-home"));
  env["DBUS_SESSION_BUS_ADDRESS"] = bus.address();
}

bool looks_drawn(const Screenshot& shot) {
  std::set<std::uint32_t> colours;
  // Stopping at 64 distinct colours saves time without changing the answer, since 16 suffice.
  for (std::size_t i = 0; i + 2 < shot.rgb.size() && colours.size() < 64; i += 3) {
    colours.insert(static_cast<std::uint32_t>(shot.rgb[i] << 16U | shot.rgb[i + 1] << 8U | shot.rgb[i + 2]));
  }
  return colours.size() >= 16;
}

std::uint32_t rail_colour(const Screenshot& shot) {
  const int x = 10;
  const int y = shot.height * 7 / 10;
  if (shot.width <= x || y <= 0) {
    return 0;
  }
  // Three bytes per pixel, row by row: at 1440x900, y is 630 and the offset (630 * 1440 + 10) * 3
  // = 2721630.
  const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) + x) * 3;
  return static_cast<std::uint32_t>(shot.rgb[at] << 16U | shot.rgb[at + 1] << 8U | shot.rgb[at + 2]);
}

bool shows_the_rail(const Screenshot& shot) {
  const auto colour = rail_colour(shot);
  return colour == 0x1E2732U || colour == 0x0B0E12U;
}

std::string program_under_test() {
  const char* chosen = std::getenv("ROOKVALE_PROGRAM_UNDER_TEST");
  // A variable set to an empty string counts as unset.
  return chosen != nullptr && *chosen != '\0' ? chosen : ROOKVALE_RELEASE_PROGRAM;
}

std::filesystem::path test_output_dir() {
  std::filesystem::path dir = ROOKVALE_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(dir);
  return dir;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace rookvale::testing
