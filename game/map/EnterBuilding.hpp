// EnterBuilding: the enter-building button of the town map. Entering the current building
// advances the interstitial pacing, shows the wardrobe on that building's stage and hides the
// map; from the last building there is no way back, so its to-map button is hidden then.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class EnterBuilding : public eng::Component {
 public:
  eng::Ref<eng::GameObject> toMapButton;  // the wardrobe's way back to the map
  eng::Ref<eng::GameObject> map;          // the town map screen

  // Called by the button, by a tap on the current building and when the girl arrives.
  void EnterCurrBuilding();

  static void Describe(eng::TypeBuilder<EnterBuilding>& t);
};

}  // namespace game
