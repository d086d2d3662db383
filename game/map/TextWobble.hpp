// TextWobble: rocks the newest open building while the map is shown, pointing the player to
// where the game goes on. Showing the building's object starts it (if the building is the
// newest open one at the end of that frame); hiding it stops it, leaving the tilt it had.
#pragma once

#include "game/map/WobbleMotion.hpp"

namespace game {

class Building;

class TextWobble : public WobbleMotion {
 public:
  eng::Ref<Building> b;  // the building on the same object, taken each time it is shown

  static void Describe(eng::TypeBuilder<TextWobble>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Check();
};

}  // namespace game
