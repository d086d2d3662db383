// ShareSheet: the system's way of sharing one file with a subject and a text. Reached through
// eng::ServiceSlot<ShareSheet>; the app sets the desktop share sheet, tests a RecordingShareSheet.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  // False when the file could not be handed over (the sheet logs why).
  virtual bool Share(const std::filesystem::path& file, const std::string& subject,
                     const std::string& text) = 0;
};

}  // namespace platform
