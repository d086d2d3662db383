// LateUpdater: a component base whose LateUpdate runs every frame in the engine's late
// phase, after the layout has placed every widget and after the timed routines have run.
// Views that follow other widgets' final positions or texts for this frame's picture
// derive from it.
#pragma once

#include "engine/core/GameObject.hpp"

namespace game {

class LateUpdater : public eng::Component {
 protected:
  virtual void LateUpdate() = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int systemId_ = -1;
};

}  // namespace game
