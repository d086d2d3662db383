// The doll gallery's files and their thumbnails. Listing takes the files directly in the data
// folder whose full path holds the product name (hidden files aside), newest picture first. Each
// file is judged by its size and its header before anything else is read of it: a file too large
// in bytes or in pixels, or one whose header is not a picture's, is skipped with its reason.
//
// A listed picture is shown from a small copy kept in the cache folder (named after the file, its
// size and its modification time, so a replaced file gets a new copy). The copy is a texture that
// decodes itself when first drawn (see eng::Texture): from the kept file, or, the first time, from
// the picture, keeping the copy for the next visit. So opening the gallery decodes nothing, and a
// thumbnail scrolled far away can be let go and decoded again when it comes back. The enlarged view
// and sharing decode the full picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"

namespace game {

struct GalleryPicture {
  std::filesystem::path path;
  int width = 0, height = 0;            // of the file's own picture, from its header
  std::filesystem::path thumbnailFile;  // where its small copy is kept
};

class GalleryPictures {
 public:
  static constexpr int kThumbWidth = 270;
  static constexpr int kThumbHeight = 480;
  // The largest picture the gallery shows: a photo of the largest game window, with room to spare.
  static constexpr uintmax_t kMaxFileBytes = uintmax_t{96} << 20;
  static constexpr int kMaxSide = 8192;
  static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

  // Newest first: pictures named by the game by number, highest first; any other listed file after
  // them, by name.
  static std::vector<std::filesystem::path> List();
  // The picture's size from its header, and where its thumbnail is kept; nothing is decoded. nullopt
  // with the reason when the file can't be looked at, is too large or is not a picture.
  static std::optional<GalleryPicture> Load(const std::filesystem::path& path, std::string* error);
  // The thumbnail of a loaded picture: a texture that decodes itself when first drawn (see above).
  static std::shared_ptr<eng::Texture> Thumbnail(const GalleryPicture& picture);
  // The size of the thumbnail of a w x h picture (as Downscale makes it).
  static std::pair<int, int> ThumbnailSize(int w, int h);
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
