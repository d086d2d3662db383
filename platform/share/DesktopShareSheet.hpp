// DesktopShareSheet: a new mail in the desktop's mail composer with the file attached, the subject
// and the text (xdg-email), or, without a composer, the file opened in its viewer (xdg-open). The
// helpers get an argument vector, never a shell line, so a subject, text or file name can't change
// what runs; the file is passed as an absolute path so it is never read as an option.
//
// The helper is run to its end on a thread of its own, so the game goes on meanwhile, and the
// share's result is what the helper's exit status says: xdg-email with no mail program to hand
// the mail to ("no method available") is a failed share, not a shared one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/share/ShareSheet.hpp"

namespace platform {

class DesktopShareSheet : public ShareSheet {
 public:
  // Runs `argv` to its end and returns its exit status, or -1 with the reason when it could not be
  // started or did not end by itself. Called on the share's own thread.
  using Runner = std::function<int(const std::vector<std::string>& argv, std::string* error)>;
  using Available = std::function<bool(const std::string& program)>;

  DesktopShareSheet();
  DesktopShareSheet(Runner run, Available available);

  std::shared_ptr<ShareResult> Share(const std::filesystem::path& file, const std::string& subject,
                                     const std::string& text) override;

  // The runner of the game: posix_spawnp with no input and none of the game's open files, then
  // waitpid for that child alone.
  static int RunToEnd(const std::vector<std::string>& argv, std::string* error);
  // The reason an xdg-utils helper gives by its exit status.
  static std::string HelperFailure(const std::string& program, int status);

 private:
  Runner run_;
  Available available_;
};

}  // namespace platform
