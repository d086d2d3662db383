// LastUnlockedBuildingRefresh: after every scene load the newest-opened building goes back to
// 0, because the new scene's buildings are all locked again until building 0 opens itself.
// The building last chosen is left as it was.
#pragma once

#include "engine/core/Engine.hpp"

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
