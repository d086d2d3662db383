// FindDiffWinScreen: on the mini-game's win screen. When the screen comes up the countdown
// stops (a won puzzle can no longer run out of time behind the win screen) and the win pays
// `winCoins` into the wallet, through the wardrobe's coin counter when there is one.
#pragma once

#include "engine/core/GameObject.hpp"

namespace game {

class FindDiffManager;

class FindDiffWinScreen : public eng::Component {
 public:
  eng::Ref<FindDiffManager> manager;
  int winCoins = 20;

  static void Describe(eng::TypeBuilder<FindDiffWinScreen>& t);

 protected:
  void OnEnable() override;
};

}  // namespace game
