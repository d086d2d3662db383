/*
 * Checks album and file names before a gallery saves anything under them.
 */
#include "platform/gallery/PhotoGallery.hpp"

#include "engine/core/Log.hpp"

namespace platform {

bool IsPlainName(const std::string& name) {
  // Dots are refused only as the whole name: "a..b" passes, ".." and "a/b" do not.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool IsAlbumAndFileName(const std::string& album, const std::string& fileName) {
  if (IsPlainName(album) && IsPlainName(fileName)) return true;
  eng::Log::Warning("Photo gallery: refused the name '" + album + "/" + fileName + "'");
  return false;
}

}  // namespace platform
