// DesktopPhotoGallery: albums are folders of the user's Pictures folder (eng::AppInfo::PicturesDir:
// the XDG pictures folder, or --pictures-dir); a picture is a PNG file written atomically. An album
// or file name that is not a plain name is refused, so a name can never reach outside the album.
#pragma once

#include "platform/gallery/PhotoGallery.hpp"

namespace platform {

class DesktopPhotoGallery : public PhotoGallery {
 public:
  bool Save(const eng::Texture& picture, const std::string& album, const std::string& fileName) override;
};

}  // namespace platform
