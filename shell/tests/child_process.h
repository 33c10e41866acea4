// Runs a program for a test: its standard output read line by line, its standard
// error collected in a file, and a bounded wait for its end.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rookvale::testing {

class ChildProcess {
 public:
  /// Starts `argv` with the test's environment changed by `env` (a value of nullopt
  /// removes the variable).
  ChildProcess(const std::vector<std::string>& argv,
               const std::map<std::string, std::optional<std::string>>& env = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ChildProcess(ChildProcess&&) = delete;
  ChildProcess& operator=(ChildProcess&&) = delete;
  /// Kills the process if it still runs.
  ~ChildProcess();

  [[nodiscard]] pid_t pid() const { return pid_; }

  /// The next line of standard output, or nothing at end of output or on timeout.
  std::optional<std::string> read_line(std::chrono::milliseconds timeout);

  /// Waits for the process to end; its wait status, or nothing on timeout.
  std::optional<int> wait(std::chrono::milliseconds timeout);

  /// Everything the process wrote to standard error so far.
  [[nodiscard]] std::string error_output() const;

  void signal(int number) const;

 private:
  pid_t pid_ = -1;
  int stdout_fd_ = -1;
  std::string buffer_;
  std::filesystem::path stderr_path_;
  std::optional<int> status_;
};

/// A fresh empty folder under the test's temporary folder.
std::filesystem::path make_temp_dir(const std::string& prefix);

}  // namespace rookvale::testing
