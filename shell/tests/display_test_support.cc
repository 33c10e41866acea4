/*
 * Prepares what a display test needs around the shell: a private D-Bus daemon and an environment
 * with its own folders. PrivateBus writes a configuration, starts the daemon through ChildProcess
 * and keeps the address it prints, which a test then puts into the environment it gets from
 * isolated_environment.
 */
#include "display_test_support.h"

#include <fstream>
#include <iterator>

namespace rookvale::testing {

PrivateBus::PrivateBus() : dir_(make_temp_dir("rookvale-bus")) {
  const auto config = dir_ / "session.conf";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the daemon reads it.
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
  // Without forking, the daemon stays the direct child that ChildProcess can kill. It prints its
  // address to descriptor 1, the pipe that read_line reads.
  daemon_.emplace(std::vector<std::string>{"/usr/bin/dbus-daemon", "--nofork", "--print-address=1",
                                           "--config-file=" + config.string()});
  // An empty address means that the daemon did not start in time; the Page fixture checks for it.
  address_ = daemon_->read_line(std::chrono::seconds(10)).value_or("");
}

Env isolated_environment(const std::filesystem::path& home) {
  for (const char* sub : {"data", "cache", "config", "runtime"}) {
    std::filesystem::create_directories(home / sub);
  }
  // The XDG base directory rules require that only the owner can access the runtime folder.
  std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
  // LC_ALL and LANGUAGE are removed because either could override LANG.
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
