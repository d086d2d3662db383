/*
 * Runs helper programs as child processes, either left running or waited for with their output
 * collected. Start records the child's pid in a list shared by the whole process, and later calls
 * of Start or Run clear finished ones from it without waiting. Run reads the child's standard
 * output through a pipe until it closes or the deadline passes, then reaps that child itself. Both
 * go through Spawn, which puts the reason for a failed launch in the caller's error text.
 */
#include "platform/process/DesktopProcessLauncher.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace platform {
namespace {

std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

void SetError(std::string* error, std::string what) {
  if (error) *error = std::move(what);
}

// The pointers refer into `argv`, which must outlive them; the closing null marks the end of the
// list for posix_spawnp.
std::vector<char*> ArgvPointers(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  out.reserve(argv.size() + 1);
  for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
  out.push_back(nullptr);
  return out;
}

// posix_spawnp with the given file actions; the pid, or -1 with the reason.
pid_t Spawn(const std::vector<std::string>& argv, posix_spawn_file_actions_t* actions, std::string* error) {
  if (argv.empty() || argv[0].empty()) {
    SetError(error, "no program");
    return -1;
  }
  std::vector<char*> args = ArgvPointers(argv);
  pid_t pid = -1;
  // The error number is the return value, not errno; a program name without a slash is searched
  // for in PATH.
  const int rc = posix_spawnp(&pid, args[0], actions, nullptr, args.data(), environ);
  if (rc != 0) {
    SetError(error, argv[0] + ": " + std::strerror(rc));
    return -1;
  }
  return pid;
}

}  // namespace

void DesktopProcessLauncher::ReapFinished() {
  auto& children = Children();
  // waitpid gives 0 for a child still running, which stays listed; ECHILD means there is nothing
  // left to reap, so that pid goes too.
  std::erase_if(children, [](pid_t pid) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

bool DesktopProcessLauncher::Start(const std::vector<std::string>& argv, std::string* error) {
  ReapFinished();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The helper gets no input from the game's terminal and none of the game's open files.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  const pid_t pid = Spawn(argv, &actions, error);
  posix_spawn_file_actions_destroy(&actions);
  if (pid < 0) return false;
  Children().push_back(pid);
  return true;
}

std::optional<std::string> DesktopProcessLauncher::Run(const std::vector<std::string>& argv,
                                                       double timeoutSeconds, std::string* error) {
  ReapFinished();
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    SetError(error, std::strerror(errno));
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // File actions run in the order added: the pipe must become standard output before everything
  // from descriptor 3 up is closed.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  const pid_t pid = Spawn(argv, &actions, error);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (pid < 0) {
    ::close(pipeFds[0]);
    return std::nullopt;
  }

  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  bool timedOut = false;
  // End of file arrives only when no write end is open, which is why the parent closed its own
  // above.
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Whole milliseconds, rounded down: with 0.4 ms left the count is 0 and the wait ends as a
    // timeout.
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{pipeFds[0], POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      timedOut = r == 0;
      break;
    }
    char buffer[4096];
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(pipeFds[0]);
  // Killed first, since the waitpid below blocks until the child has ended.
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (timedOut) {
    SetError(error, argv[0] + ": no answer in time");
    return std::nullopt;
  }
  // Output counts only with exit status 0; a child ended by a signal is reported as -1.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    SetError(error,
             argv[0] + ": ended with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    return std::nullopt;
  }
  return out;
}

bool DesktopProcessLauncher::IsAvailable(const std::string& program) {
  if (program.empty()) return false;
  auto executable = [](const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
  };
  // A name with a slash is taken as a path and skips the PATH search, as in posix_spawnp.
  if (program.find('/') != std::string::npos) return executable(program);
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && executable(dir + "/" + program)) return true;
  return false;
}

}  // namespace platform
