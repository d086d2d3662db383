// WebPhotoGallery: the browser build's device gallery is the browser's downloads. Save encodes the
// picture as PNG and downloads it under its file name (a Blob behind an <a download>, which needs
// no tap). A download has no folders, so the album is only checked, like the file name: a name
// that is not a plain name is refused. True once the browser was handed the download.
#pragma once

#include "platform/gallery/PhotoGallery.hpp"

namespace platform {

class WebPhotoGallery : public PhotoGallery {
 public:
  bool Save(const eng::Texture& picture, const std::string& album, const std::string& fileName) override;
  // A browser saves a download where it keeps downloads; it has no albums.
  std::string SavedText(const std::string&) const override { return "Saved to your downloads"; }
};

}  // namespace platform
