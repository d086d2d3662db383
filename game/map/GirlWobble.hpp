// GirlWobble: rocks the girl's map figure while she walks. Every start adds a swing (the walk
// starts one at each waypoint); StopWobble ends them all and puts her upright again.
#pragma once

#include "game/map/WobbleMotion.hpp"

namespace game {

class GirlWobble : public WobbleMotion {
 public:
  // Starts a swing at the end of this frame.
  void StartWobble();
  // Stops every swing and returns to the rotation she had when her scene started.
  void StopWobble();

  static void Describe(eng::TypeBuilder<GirlWobble>& t);

 protected:
  void Start() override;

 private:
  eng::Routine Check();
};

}  // namespace game
