#include "platform/gallery/WebPhotoGallery.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/Log.hpp"

// web/lib/platform.js: downloads `size` bytes as a file `name` of the MIME type `type`; 0 when the
// page could not start the download.
extern "C" int wt_platform_download_file(const uint8_t* bytes, size_t size, const char* name,
                                         const char* type);

namespace platform {

bool WebPhotoGallery::Save(const eng::Texture& picture, const std::string& album,
                           const std::string& fileName) {
  if (!IsAlbumAndFileName(album, fileName)) return false;
  const std::vector<uint8_t> png = eng::EncodePng(picture);
  if (png.empty()) return false;  // the encoder has logged why
  if (!wt_platform_download_file(png.data(), png.size(), fileName.c_str(), "image/png")) {
    eng::Log::Warning("Photo gallery: the page could not download " + fileName);
    return false;
  }
  return true;
}

}  // namespace platform
