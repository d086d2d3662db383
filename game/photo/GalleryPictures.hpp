// The doll gallery's files and their thumbnails. Listing takes the files directly in the data
// folder whose full path holds the product name, in the folder's own order. Each listed picture
// is shown from a downscaled copy made once and kept in the cache folder (named after the file,
// its size and its modification time, so a replaced file gets a new copy); the enlarged view and
// sharing decode the full picture.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"

namespace game {

struct GalleryPicture {
  std::filesystem::path path;
  int width = 0, height = 0;  // of the file's own picture
  std::shared_ptr<eng::Texture> thumbnail;
};

class GalleryPictures {
 public:
  static constexpr int kThumbWidth = 270;
  static constexpr int kThumbHeight = 480;

  static std::vector<std::filesystem::path> List();
  // The picture's size and thumbnail (made and kept if missing). nullopt with the reason when the
  // file can't be read or decoded.
  static std::optional<GalleryPicture> Load(const std::filesystem::path& path, std::string* error);
  // Makes and keeps the thumbnail of a picture just written from the picture in memory, so the
  // gallery never has to decode it in full. False (logged) when it could not be kept.
  static bool KeepThumbnail(const std::filesystem::path& path, const eng::Texture& picture);
  // Removes the picture and its kept thumbnails. A file already gone is no error.
  static void Delete(const std::filesystem::path& path);
  // A copy of `t` that fits in w x h, keeping its shape (box filter); never larger than `t`.
  static std::shared_ptr<eng::Texture> Downscale(const eng::Texture& t, int w, int h);
  static std::filesystem::path ThumbnailFolder();
};

}  // namespace game
