// UIEffects: the kit's effect singleton for the whole run: fades of fade groups, the slide-in of
// the menu's panels, and a shake. The first instance is UIEffects::Of(engine) and survives
// scene loads; a copy in a later scene removes its own object at once. The fades run as routines
// of this component, so they go on while the panel they fade is shown, across scene loads too.
#pragma once

#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSingleton.hpp"

namespace eng {
class CanvasGroup;
}

namespace game {

class UIEffects : public eng::Component, public eng::SceneSingleton<UIEffects> {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kFadeSeconds = 0.5f;

  // Fades the group's alpha from its value now towards `aValue` over `aTime` seconds. The last
  // value written is one frame's step short of `aValue` (the target itself is never written);
  // two fades of one group both write until each ends.
  void FadeCanvaseGroup(eng::CanvasGroup* canvasGroup, float aValue, float aTime);
  // Shows the panel on top of its siblings, slides it in from half a screen width to the right
  // and fades it in from 0, 0.5 s each.
  void ShowPanelFromRightWithFadeIn(eng::CanvasGroup* panel);
  // Shakes the object's position by (30, 30, 0) and its rotation by 30 degrees about z, 0.5 s.
  void ShakeNode(eng::GameObject* go);

  // The fade routine behind FadeCanvaseGroup and the slide-in.
  // Counts the frames of the group's engine.
  static eng::Routine FadeTo(eng::Ref<eng::CanvasGroup> group, float aValue, float aTime);

  static void Describe(eng::TypeBuilder<UIEffects>& t);

 protected:
  void Awake() override;

 private:
  // Where each panel rests while its slide runs: a panel shown again mid-slide is put back there
  // first, so that a quick second show never leaves it stranded off to the side.
  std::vector<std::pair<eng::Ref<eng::GameObject>, glm::vec3>> sliding_;
};

}  // namespace game
