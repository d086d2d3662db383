// MapScreen: the town map as a screen of the game scene. The map's world sprites are drawn
// under every UI canvas, so the screens it takes the place of (the wardrobe) are hidden while
// the map is shown and shown again when it is hidden (by entering a building). The wardrobe's
// to-map button calls Show. Back on the map always leaves for the menu.
#pragma once

#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class MapScreen : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> hideWhileShown;

  // Shows the map (and so hides the screens above).
  void Show();

  static void Describe(eng::TypeBuilder<MapScreen>& t);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetOthersShown(bool shown);
  void BackLeavesForTheMenu();
  // The wardrobe starts (and picks the girl, which the map figure reads) before it is hidden.
  bool started_ = false;
};

}  // namespace game
