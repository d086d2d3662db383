// BackButtonFinalFrame: the exits of the final frame. Each time the final frame is shown the back
// key acts like its exit button; both exits show `filler` and load the menu 1.5 s later. The
// gallery exit's scene data also raises the flag holder's fromFinalScreen, so the menu opens on
// the doll gallery. Beside the exits, BackToDressing closes the final frame and leaves the
// player at the wardrobe with the same doll, still dressed, and the back key as the wardrobe
// had it before the photo.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "game/kit/BackButtonManager.hpp"

namespace game {

class BackButtonFinalFrame : public eng::Component {
 public:
  static constexpr float kDelaySeconds = 1.5f;
  eng::Ref<eng::GameObject> filler;

  void BackToStart();
  void BackToGallery();
  void BackToDressing();

  static void Describe(eng::TypeBuilder<BackButtonFinalFrame>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine LoadSceneWithDelay();

  BorrowedBackAction back_;
  bool leaving_ = false;  // an exit has started: the menu loads, nothing else
};

}  // namespace game
