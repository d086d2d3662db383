// The small picture of a kept look: the doll's part of the last drawn frame, fitted into a
// kWidth x kHeight picture (its shape kept, centred, transparent around), written as a PNG in
// the "looks" folder of the data folder. A folder of its own, so the doll gallery (which lists
// the data folder's own files) never takes a look's picture for a photo.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/core/Transform.hpp"

namespace game {

class LookThumbnail {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 300;

  static std::filesystem::path Folder();
  static std::filesystem::path PathOf(const std::string& fileName);

  // The part `area` (in the frame's pixels, y up) of `frame`, fitted into kWidth x kHeight.
  static std::shared_ptr<eng::Texture> Make(const eng::Texture& frame, const eng::Rect& area);
  // Writes `picture` atomically under a new name made from `nowMs` (never over another look's
  // picture); the file name, or "" with the reason in `error` when nothing was written.
  static std::string Write(const eng::Texture& picture, long long nowMs, std::string* error);
  // A texture that decodes the picture `fileName` when first drawn (on a decode thread); one that
  // is missing or not a look's picture decodes to nothing (empty() is then true after Load()).
  static std::shared_ptr<eng::Texture> Open(const std::string& fileName);
  // Removes the picture; one already gone is no error.
  static void Remove(const std::string& fileName);
};

}  // namespace game
