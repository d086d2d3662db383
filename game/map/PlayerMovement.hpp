// PlayerMovement: walks the girl's map figure along the road to a building's entrance. There is
// no stored path: at each point reached, the next waypoint is the nearest shown road point not
// tagged "Finish" whose height lies between her and the destination (ties: the earlier in
// roadPoints). She moves 0.05 world units a frame and wobbles on the way; on arrival the road is
// restored, the enter-building button comes back and the building is entered.
//
// Entrances of buildings are road points tagged "Finish" at rest, so the road never passes
// through another building's door; the destination's entrance is untagged for the walk.
// A new walk ends the one under way (the road is restored first); when no point qualifies, the
// walk ends where she stands, with a log line, instead of running on forever.
#pragma once

#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class GirlWobble;
class EnterBuilding;

class PlayerMovement : public eng::Component {
 public:
  static constexpr float kStepLength = 0.05f;      // world units per frame, not scaled by time
  static constexpr float kReachDistance = 0.001f;  // closer than this, a waypoint is reached

  eng::Ref<eng::GameObject> enterBuildingButton;      // hidden while she walks
  std::vector<eng::Ref<eng::GameObject>> roadPoints;  // every road point, entrances included
  int direction = 1;                                  // +1: the destination lies at or above her, -1: below
  eng::Ref<GirlWobble> bobbing;
  eng::Ref<EnterBuilding> en;

  // Hides the enter-building button and starts the walk to `toPos`; the first step is made
  // at once.
  void Move(eng::GameObject* toPos);
  bool walking() const { return walking_; }
  // The waypoint she is heading to during a walk.
  const eng::GameObject* nextTarget() const { return nextTarget_.get(); }

  static void Describe(eng::TypeBuilder<PlayerMovement>& t);

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  eng::Routine MoveLerp(eng::Ref<eng::GameObject> toPos);
  // The next waypoint, or her own object when no road point qualifies.
  eng::GameObject* FindTarget(const eng::GameObject& toPos);
  void MoveStep(const eng::GameObject& nextTarget);
  bool Reached(const eng::GameObject& nextTarget) const;
  // The end of every walk: the wobble stops, she stands upright, and RestoreRoad.
  void EndWalk();
  // Shows every road point again, shows the button and tags the destination "Finish".
  void RestoreRoad();

  bool walking_ = false;
  eng::RoutineId walk_;
  eng::Ref<eng::GameObject> destination_;
  eng::Ref<eng::GameObject> nextTarget_;
};

}  // namespace game
