// ShareManager: the snapshot of the game scene. The camera button (OnPhoto) hides everything in
// `stuffToHide`, lets a frame be drawn without it, captures the screen, stores the picture at once
// as the next doll-gallery file (the counter "iter" moves on only after a good write), shows the
// hidden objects and the final frame again and asks for an interstitial. The look she wears (the
// girl and the items) is recorded with the picture (PhotoLooks), in the same frame's commit as the
// counter, for the gallery's "Wear again". The final frame's buttons save the same picture to the
// device's photo gallery (OnDownload) or share it (OnShare).
//
// The final frame's notice line tells the player how saving or sharing went: saved, and where;
// or that it did not work and that the picture is still in the doll gallery. The log has the
// reason.
//
// A failed capture or write is logged with its reason; the hidden objects come back, no final
// frame appears, "iter" stays where it was and the game goes on.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {
class Image;
}

namespace game {

class PhotoNotice;

class ShareManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> finalFrame;
  std::vector<eng::Ref<eng::GameObject>> stuffToHide;
  eng::Ref<eng::Image> preview;  // optional: shows the snapshot on the final frame
  eng::Ref<PhotoNotice> notice;  // optional: the final frame's line on saving and sharing

  static constexpr const char* kSaveFailed =
      "Could not save to your photos. Your picture is still in the doll gallery in the menu.";
  static constexpr const char* kShareFailed =
      "Could not share. Your picture is in the doll gallery; tap Save to put it in your photos.";

  void OnPhoto();
  // Hides `stuffToHide` (also the development command "save image").
  void OnSaveImage();
  void OnShare();
  void OnDownload();

  const std::shared_ptr<eng::Texture>& lastShot() const { return t; }
  const std::string& deviceGalleryName() const { return nameOfFile; }

  static void Describe(eng::TypeBuilder<ShareManager>& t);

 private:
  eng::Routine TakeShot();
  eng::Routine TrueShare();
  bool SaveImageToDollGallery();
  void ShowHidden();
  void Tell(const std::string& text);

  bool captureImage = false;
  int delay = 5;
  bool share = false;
  std::string nameOfFile;
  std::shared_ptr<eng::Texture> t;
  std::filesystem::path lastPicture_;
};

}  // namespace game
