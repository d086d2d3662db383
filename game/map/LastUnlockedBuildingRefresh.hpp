// LastUnlockedBuildingRefresh: after every scene load the map starts over. The new scene's
// buildings are all locked again until building 0 opens itself, and the girl's figure stands at
// building 0's door, so both the newest-opened building and the building she is at go back to
// 0. Otherwise the enter button would open the stage of a building that is locked again (or the
// last one's, with no way back to the map) and "open the next shop" would skip shops.
#pragma once

#include "engine/core/GameObject.hpp"

namespace game {

class LastUnlockedBuildingRefresh : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<LastUnlockedBuildingRefresh>&) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
};

}  // namespace game
