/*
 * Saves a picture as a PNG file in an album folder; the first step that fails ends the save with
 * false.
 */
#include "platform/gallery/DesktopPhotoGallery.hpp"

#include <system_error>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/core/Log.hpp"
#include "platform/files/FileWriter.hpp"

namespace platform {

bool DesktopPhotoGallery::Save(const eng::Texture& picture, const std::string& album,
                               const std::string& fileName) {
  // Must come before the path is built: a name such as ".." would lead out of the pictures folder.
  if (!IsAlbumAndFileName(album, fileName)) return false;
  const std::filesystem::path folder = eng::AppInfo::PicturesDir() / album;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    eng::Log::Warning("Photo gallery: cannot make the album " + folder.string() + ": " + ec.message());
    return false;
  }
  const std::vector<uint8_t> png = eng::EncodePng(picture);
  if (png.empty()) return false;  // the encoder has logged why
  std::string error;
  // The default eng::Existing::Replace applies, so an earlier picture of the same name is
  // replaced.
  if (!WriteFile(folder / fileName, png, &error)) {
    eng::Log::Warning("Photo gallery: cannot save " + (folder / fileName).string() + ": " + error);
    return false;
  }
  return true;
}

}  // namespace platform
