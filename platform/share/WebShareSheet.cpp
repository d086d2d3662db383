#include "platform/share/WebShareSheet.hpp"

#include <cstddef>
#include <cstdint>

#include "engine/assets/FileIO.hpp"
#include "engine/core/Log.hpp"

// web/lib/platform.js: offers `size` bytes as a file `name` of MIME type `type` to the browser's
// share sheet with `title` and `text`, or downloads it when the browser cannot share it. Returns a
// ShareStart; when the share sheet was asked, `report` later gets one ShareOutcome, and another
// one if that outcome was the "Share picture" button.
extern "C" int wt_platform_share_file(const uint8_t* bytes, size_t size, const char* name, const char* type,
                                      const char* title, const char* text, void (*report)(int outcome));

namespace platform {
namespace {

// The numbers the page's script uses for them.
enum ShareStart { kNotStarted = 0, kAskedShareSheet = 1, kDownloaded = 2 };
enum ShareOutcome {
  kShared = 0,
  kCancelled = 1,
  kNeedsTap = 2,
  kDownloadedInstead = 3,
  kButtonDismissed = 4,
  kFailed = 5,
};

void ReportOutcome(int outcome) {
  switch (outcome) {
    case kShared:
      eng::Log::Info("Share: the picture was shared");
      break;
    case kCancelled:
      eng::Log::Info("Share: the share sheet was closed without sharing");
      break;
    case kNeedsTap:
      eng::Log::Info("Share: the browser asks for a tap first; showing the Share picture button");
      break;
    case kDownloadedInstead:
      eng::Log::Warning("Share: the browser could not share the picture; downloaded it instead");
      break;
    case kButtonDismissed:
      eng::Log::Info("Share: the Share picture button was closed without sharing");
      break;
    default:
      eng::Log::Warning("Share: the browser could neither share nor download the picture");
      break;
  }
}

// The MIME type the share sheet sees for a picture; others go without one (then a browser shares
// only what it recognises by the name).
const char* PictureType(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  return "";
}

}  // namespace

std::shared_ptr<ShareResult> WebShareSheet::Share(const std::filesystem::path& file,
                                                  const std::string& subject, const std::string& text) {
  std::string error;
  const auto bytes = eng::ReadFileBytes(file, &error);
  if (!bytes) {
    eng::Log::Warning("Share: no file " + file.string() + ": " + error);
    return ShareResult::Settled(false, "no file");
  }
  const std::string name = file.filename().string();
  switch (wt_platform_share_file(bytes->data(), bytes->size(), name.c_str(), PictureType(file),
                                 subject.c_str(), text.c_str(), &ReportOutcome)) {
    case kAskedShareSheet:
      return ShareResult::Settled(true);
    case kDownloaded:
      eng::Log::Info("Share: this browser cannot share pictures; downloaded " + name);
      return ShareResult::Settled(true);
    default:
      eng::Log::Warning("Share: the page could neither share nor download " + name);
      return ShareResult::Settled(false, "the page could neither share nor download it");
  }
}

}  // namespace platform
