// FindDiffMoneyPanel: on a text label of the mini-game's screens; each time it is shown it
// shows the coin balance (it reads the balance and never changes it).
#pragma once

#include "engine/core/GameObject.hpp"

namespace game {

class FindDiffMoneyPanel : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<FindDiffMoneyPanel>&) {}

 protected:
  void OnEnable() override;  // writes the balance into the label
};

}  // namespace game
