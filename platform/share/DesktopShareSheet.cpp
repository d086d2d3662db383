/*
 * Shares a file by running a desktop helper program and turning its exit status into the share's
 * result. Share checks the file and picks the helper on the caller's thread, then hands the
 * argument vector, a copy of the runner and the shared result to a detached thread. There the
 * runner blocks until the child has ended: 0 settles the result as shared, a positive status is
 * put into words by HelperFailure, and a negative one carries the runner's own error text.
 */
#include "platform/share/DesktopShareSheet.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/core/Log.hpp"
#include "platform/process/DesktopProcessLauncher.hpp"

extern char** environ;

namespace platform {

DesktopShareSheet::DesktopShareSheet() : DesktopShareSheet(RunToEnd, DesktopProcessLauncher::IsAvailable) {}

DesktopShareSheet::DesktopShareSheet(Runner run, Available available)
    : run_(std::move(run)), available_(std::move(available)) {}

std::shared_ptr<ShareResult> DesktopShareSheet::Share(const std::filesystem::path& file,
                                                      const std::string& subject, const std::string& text) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  // is_regular_file also returns false on an error, so a missing file and a folder both end here,
  // before a thread is started.
  if (ec || !std::filesystem::is_regular_file(absolute, ec)) {
    eng::Log::Warning("Share: no file " + file.string());
    return ShareResult::Settled(false, "no file " + file.string());
  }
  std::vector<std::string> argv;
  if (available_("xdg-email"))
    argv = {"xdg-email", "--utf8", "--subject", subject, "--body", text, "--attach", absolute.string()};
  else
    argv = {"xdg-open", absolute.string()};
  auto result = std::make_shared<ShareResult>();
  // The result, not the sheet, is shared with the thread: the game may drop the sheet meanwhile.
  std::thread([run = run_, argv = std::move(argv), result] {
    std::string error;
    const int status = run(argv, &error);
    if (status == 0)
      result->Settle(true);
    else
      result->Settle(false,
                     status < 0 ? "could not run " + argv[0] + ": " + error : HelperFailure(argv[0], status));
  }).detach();
  return result;
}

int DesktopShareSheet::RunToEnd(const std::vector<std::string>& argv, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return -1;
  };
  if (argv.empty() || argv[0].empty()) return fail("no program");
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Runs in the child after stdin is opened: descriptors from 3 up are closed, while stdout and
  // stderr stay inherited.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number instead of setting errno.
  if (rc != 0) return fail(std::strerror(rc));
  int status = 0;
  // A signal handled in this process can interrupt the wait with EINTR while the child still runs,
  // so only other errors end it.
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return fail(std::string("lost track of it: ") + std::strerror(errno));
  // A killed child has no exit status; it becomes -1, which keeps 0 and above for real exits.
  if (!WIFEXITED(status)) return fail("it was stopped by signal " + std::to_string(WTERMSIG(status)));
  return WEXITSTATUS(status);
}

std::string DesktopShareSheet::HelperFailure(const std::string& program, int status) {
  // The exit statuses every xdg-utils script documents.
  const char* why = nullptr;
  switch (status) {
    case 1:
      why = "it did not understand its arguments";
      break;
    case 2:
      why = "a file it was given does not exist";
      break;
    case 3:
      why = "no program to do it was found (no mail program set up)";
      break;
    case 4:
      why = "the program it started failed";
      break;
    case 5:
      why = "it may not read the file";
      break;
    default:
      break;
  }
  std::string text = program + " ended with status " + std::to_string(status);
  // Status 3 gets its reason appended; an unlisted one such as 7 gives just "xdg-email ended with
  // status 7".
  return why ? text + ": " + why : text;
}

}  // namespace platform
