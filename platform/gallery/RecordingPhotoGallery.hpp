// RecordingPhotoGallery: the test fake of the photo gallery; it keeps what it is asked to save.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "platform/gallery/PhotoGallery.hpp"

namespace platform {

class RecordingPhotoGallery : public PhotoGallery {
 public:
  struct Saved {
    int width, height;
    std::string album, fileName;
  };
  bool Save(const eng::Texture& picture, const std::string& album, const std::string& fileName) override {
    saved.push_back({picture.width(), picture.height(), album, fileName});
    return true;
  }
  std::vector<Saved> saved;
};

}  // namespace platform
