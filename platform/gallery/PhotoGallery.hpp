// PhotoGallery: the device's photo gallery. Save puts a picture into a named album under a file
// name; it reports nothing back to the game (the game has no completion callback), but says
// whether the picture was handed over. Reached through eng::Devices().Get<PhotoGallery>();
// app::Services sets the desktop gallery, tests a RecordingPhotoGallery.
#pragma once

#include <string>

namespace eng {
class Texture;
}

namespace platform {

class PhotoGallery {
 public:
  virtual ~PhotoGallery() = default;
  virtual bool Save(const eng::Texture& picture, const std::string& album, const std::string& fileName) = 0;
  // What the player is told after a picture was saved into `album`: where to find it.
  virtual std::string SavedText(const std::string& album) const {
    return "Saved to your photos, in the album \"" + album + "\"";
  }
};

// True for a name that is one plain file or folder name: not empty, not "." or "..", no '/' and
// no NUL.
bool IsPlainName(const std::string& name);
// True when `album` and `fileName` are both plain names; otherwise logs that the gallery refused
// them. Every gallery checks its names with this before it saves anything.
bool IsAlbumAndFileName(const std::string& album, const std::string& fileName);

}  // namespace platform
