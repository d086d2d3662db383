/*
 * Builds the names and paths of the photo feature's files and writes pictures as PNG; WritePicture
 * encodes in memory first, so the file writer is reached only with finished data.
 */
#include "game/photo/PhotoFiles.hpp"

#include <algorithm>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "platform/address/StoreLinks.hpp"
#include "platform/files/FileWriter.hpp"

namespace game {

std::filesystem::path DollGalleryPicturePath(int n) {
  // Plain concatenation, as the gallery's file names are the product name and the number.
  return std::filesystem::path(eng::AppInfo::DataDir().string() + "/" + eng::AppInfo::ProductName() +
                               std::to_string(n) + ".png");
}

std::filesystem::path ShareFilePath() {
  return eng::AppInfo::CacheDir() / kShareFileName;
}

std::string ShareText() {
  return kShareTextPrefix + platform::OwnStoreWebPage();
}

std::string DeviceGalleryName(const std::string& dateTime) {
  std::string name = dateTime;
  // A '/' would be read as a folder separator in a file name. "1/2 10:30" gives "1-2 10:30.png";
  // other characters stay.
  std::replace(name.begin(), name.end(), '/', '-');
  return name + ".png";
}

bool WritePicture(const std::filesystem::path& path, const eng::Texture& picture, std::string* error) {
  const std::vector<uint8_t> png = eng::EncodePng(picture);
  // Empty output counts as a failed encode; the size in the message shows whether the picture
  // itself had no pixels.
  if (png.empty()) {
    if (error)
      *error = "the picture could not be encoded (" + std::to_string(picture.width()) + "x" +
               std::to_string(picture.height()) + ")";
    return false;
  }
  return platform::WriteFile(path, png, error);
}

}  // namespace game
