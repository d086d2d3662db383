// BooleanCrutch: the flag holder that makes the menu open on the doll gallery when the player
// leaves a snapshot's final frame by its gallery exit. The first holder lives for the whole run;
// after each scene load, if `fromFinalScreen` is set, it shows the loaded menu's gallery (before
// the menu's own start, which then clears the flag).
//
// A holder in a later scene, or one that is not a root object, stays with its scene and forwards
// SetFromFinalScreen to the run-long one (made then if there is none), so scene data of any scene
// (the final frame's gallery exit) can raise the flag, and holders never pile up across visits.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"

namespace game {

class BooleanCrutch : public eng::Component {
 public:
  bool fromFinalScreen = false;

  // Sets the flag of the run-long holder (this one if it is that holder).
  void SetFromFinalScreen(bool value);
  // The run-long holder, or none.
  static BooleanCrutch* Keeper(eng::Engine& engine);

  static void Describe(eng::TypeBuilder<BooleanCrutch>& t);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void AfterSceneLoad();

  bool keeper_ = false;
  int listener_ = 0;
};

}  // namespace game
