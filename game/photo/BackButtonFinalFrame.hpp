// BackButtonFinalFrame: the exits of the final frame. Each time the final frame is shown the back
// key acts like its exit button; both exits show `filler` and load the menu 1.5 s later. The
// gallery exit's scene data also raises the flag holder's fromFinalScreen, so the menu opens on
// the doll gallery.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"

namespace game {

class BackButtonFinalFrame : public eng::Component {
 public:
  static constexpr float kDelaySeconds = 1.5f;
  eng::Ref<eng::GameObject> filler;

  void BackToStart();
  void BackToGallery();

  static void Describe(eng::TypeBuilder<BackButtonFinalFrame>& t);

 protected:
  void OnEnable() override;

 private:
  eng::Routine LoadSceneWithDelay();
};

}  // namespace game
