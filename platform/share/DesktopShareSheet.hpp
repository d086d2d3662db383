// DesktopShareSheet: a new mail in the desktop's mail composer with the file attached, the subject
// and the text (xdg-email), or, without a composer, the file opened in its viewer (xdg-open). The
// helpers get an argument vector, never a shell line, so a subject, text or file name can't change
// what runs; the file is passed as an absolute path so it is never read as an option.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/share/ShareSheet.hpp"

namespace platform {

class DesktopShareSheet : public ShareSheet {
 public:
  using Starter = std::function<bool(const std::vector<std::string>& argv, std::string* error)>;
  using Available = std::function<bool(const std::string& program)>;

  DesktopShareSheet();
  DesktopShareSheet(Starter start, Available available);

  bool Share(const std::filesystem::path& file, const std::string& subject, const std::string& text) override;

 private:
  Starter start_;
  Available available_;
};

}  // namespace platform
