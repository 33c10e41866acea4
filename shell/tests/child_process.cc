/*
 * Starts a program with fork and execve, feeds its standard output through a pipe into a line
 * buffer and sends its standard error to a file in a fresh folder. The constructor does all the
 * set-up, after which read_line, wait and error_output can be called in any order. The wait status
 * is kept once the process has been reaped, and the destructor uses it to tell whether there is
 * still something to kill.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace rookvale::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Variables named in the changes are left out of the copy first and added afterwards, so no name
// from the changes appears twice.
std::vector<std::string> environment_with(const std::map<std::string, std::optional<std::string>>& changes) {
  std::vector<std::string> out;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const auto name = text.substr(0, text.find('='));
    if (!changes.contains(name)) {
      out.push_back(text);
    }
  }
  for (const auto& [name, value] : changes) {
    if (value) {
      out.push_back(name + "=" + *value);
    }
  }
  return out;
}

// The result points into the given strings, which must outlive it and stay unmodified. The closing
// null is how execve finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  out.reserve(strings.size() + 1);
  for (auto& s : strings) {
    out.push_back(s.data());
  }
  out.push_back(nullptr);
  return out;
}

}  // namespace

std::filesystem::path make_temp_dir(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  // A writable string, because mkdtemp replaces the six X characters in place.
  std::string pattern = std::string{base != nullptr ? base : "/tmp"} + "/" + prefix + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  return pattern;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::optional<std::string>>& env) {
  // The first argument is used as a path, without a search of PATH. Checking it here gives a
  // readable error, where a failed execve would show only as exit status 127.
  if (argv.empty() || access(argv[0].c_str(), X_OK) != 0) {
    throw std::runtime_error("cannot start " + (argv.empty() ? std::string{"nothing"} : argv[0]));
  }
  stderr_path_ = make_temp_dir("rookvale-child") / "stderr";
  int out_pipe[2];
  // Close-on-exec keeps the pipe's own descriptors out of started programs; the copies that dup2
  // makes lack the flag and survive.
  if (pipe2(out_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  // Everything that allocates is built before the fork, as the child must not allocate.
  auto args = argv;
  auto envs = environment_with(env);
  auto arg_ptrs = pointers(args);
  auto env_ptrs = pointers(envs);
  const int parent = getpid();
  // fork rather than posix_spawn, for PR_SET_PDEATHSIG: should the test process die
  // halfway, its programs (and their windows) go with it instead of lingering.
  pid_ = fork();
  if (pid_ == 0) {
    // Only async-signal-safe calls from here to exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal would come; a changed parent id
    // reveals that.
    if (getppid() != parent) {
      _exit(127);
    }
    const int err = open(stderr_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (err < 0 || in < 0 || dup2(out_pipe[1], STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0 ||
        dup2(in, STDIN_FILENO) < 0) {
      _exit(127);
    }
    execve(arg_ptrs[0], arg_ptrs.data(), env_ptrs.data());
    _exit(127);
  }
  // Saved at once, since close may overwrite errno.
  const int rc = pid_ < 0 ? errno : 0;
  // While the parent held the write end, read could not report the end of the output.
  close(out_pipe[1]);
  stdout_fd_ = out_pipe[0];
  if (rc != 0) {
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
  }
}

ChildProcess::~ChildProcess() {
  // Without a stored status the process has not been reaped, so its id cannot have passed to
  // another process. The waitpid after the kill leaves no zombie behind.
  if (!status_) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  close(stdout_fd_);
  // The overload with an error code is used so that a failed removal does not throw from the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(stderr_path_.parent_path(), ignored);
}

std::optional<std::string> ChildProcess::read_line(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // The buffer is searched before the clock is checked, so a line that has already arrived is
    // returned even with a zero timeout.
    if (const auto newline = buffer_.find('\n'); newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      return std::nullopt;
    }
    pollfd fd{stdout_fd_, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the top, where the deadline decides whether to
    // go on.
    if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
      continue;
    }
    char chunk[4096];
    const auto n = read(stdout_fd_, chunk, sizeof chunk);
    if (n <= 0) {
      return std::nullopt;
    }
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!status_) {
    int status = 0;
    // With WNOHANG waitpid returns 0 while the process runs. A process can be reaped only once, so
    // the status is stored and later calls return it straight away.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = status;
      break;
    }
    if (Clock::now() >= deadline) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

std::string ChildProcess::error_output() const {
  std::ifstream in(stderr_path_);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ChildProcess::signal(int number) const { kill(pid_, number); }

}  // namespace rookvale::testing
