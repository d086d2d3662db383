// FindDiffPopOnDisable: a marker on the mini-game's win screen; it has no fields and does nothing.
#pragma once

#include "engine/core/GameObject.hpp"

namespace game {

class FindDiffPopOnDisable : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<FindDiffPopOnDisable>&) {}
};

}  // namespace game
