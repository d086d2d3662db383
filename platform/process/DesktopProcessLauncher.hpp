// DesktopProcessLauncher: starts desktop helper programs (xdg-open, xdg-email, xdg-mime) from an
// argument vector, never through a shell, so an address or a file name is always one argument and
// can't change what runs. Programs are looked up in PATH. Children that have ended are reaped at
// each call, so the game leaves no zombie processes behind. Main thread only. Desktop only: a page
// in a browser has no programs to start.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

class DesktopProcessLauncher {
 public:
  // Starts `argv` (argv[0] is the program) without waiting for it. False with a reason when the
  // program could not be started.
  static bool Start(const std::vector<std::string>& argv, std::string* error = nullptr);
  // Runs `argv`, waits up to `timeoutSeconds` for it to end and returns what it wrote to its
  // standard output; nullopt when it could not be started, ran too long (it is then killed) or
  // ended with a non-zero status.
  static std::optional<std::string> Run(const std::vector<std::string>& argv, double timeoutSeconds = 3.0,
                                        std::string* error = nullptr);
  // True when `program` is an executable file in PATH (or at that path, if it has a '/').
  static bool IsAvailable(const std::string& program);
  // Reaps children started by Start that have ended.
  static void ReapFinished();
};

}  // namespace platform
