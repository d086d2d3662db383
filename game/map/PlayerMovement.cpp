/*
 * Runs a walk as one coroutine whose state the other methods share. Move records the destination
 * and starts MoveLerp, which repeats a step, a frame's wait and the Reached test, and asks
 * FindTarget for another point after each intermediate one. Arrival, a lost target, a dead end, a
 * new Move and OnDisable all finish in EndWalk, so the road, the button and the destination's tag
 * are restored on each of these paths.
 */
#include "game/map/PlayerMovement.hpp"

#include <glm/gtx/norm.hpp>
#include <limits>

#include "engine/core/Log.hpp"
#include "game/kit/LogText.hpp"
#include "game/map/EnterBuilding.hpp"
#include "game/map/GirlWobble.hpp"

namespace game {

namespace {
constexpr const char* kFinishTag = "Finish";
constexpr const char* kUntagged = "Untagged";
}  // namespace

void PlayerMovement::Describe(eng::TypeBuilder<PlayerMovement>& t) {
  t.Field("enterBuildingButton", &PlayerMovement::enterBuildingButton);
  t.Field("roadPoints", &PlayerMovement::roadPoints);
  t.Field("direction", &PlayerMovement::direction);
  t.Field("en", &PlayerMovement::en);
}

void PlayerMovement::Start() {
  bobbing = gameObject().GetComponent<GirlWobble>();
}

void PlayerMovement::Move(eng::GameObject* toPos) {
  if (!toPos) return;
  if (walking_) {
    // A new walk ends the one under way: both would otherwise step the figure every frame.
    eng::Log::Info("A new walk ends the one under way");
    StopCoroutine(walk_);
    // This must run before destination_ is overwritten below, because RestoreRoad tags the old
    // destination through it.
    EndWalk();
  }
  if (enterBuildingButton) enterBuildingButton->SetActive(false);
  // walking_ and destination_ are set before the routine starts: its first part runs at once and
  // may already call EndWalk, which clears the one and uses the other.
  walking_ = true;
  destination_ = toPos;
  walk_ = StartCoroutine(MoveLerp(eng::Ref<eng::GameObject>(toPos)));
}

void PlayerMovement::OnDisable() {
  if (!walking_) return;
  // The map was hidden in the middle of a walk (the walk's routine stops with it): she is put
  // at the destination, so the map is in order, with the button shown, when it comes back.
  if (eng::GameObject* to = destination_.get()) transform().SetPosition(to->transform().position());
  EndWalk();
}

void PlayerMovement::EndWalk() {
  walking_ = false;
  nextTarget_ = nullptr;
  if (GirlWobble* wobble = bobbing.get()) wobble->StopWobble();
  RestoreRoad();
}

void PlayerMovement::RestoreRoad() {
  for (auto& point : roadPoints)
    if (point) point->SetActive(true);
  if (enterBuildingButton) enterBuildingButton->SetActive(true);
  // The tag is set whatever it was before, so a plain road point given to Move becomes an entrance
  // that later walks skip.
  if (eng::GameObject* to = destination_.get()) to->SetTag(kFinishTag);
}

eng::Routine PlayerMovement::MoveLerp(eng::Ref<eng::GameObject> toPos) {
  // FindTarget passes over points tagged "Finish", so the destination could not be chosen without
  // this. It must also be in roadPoints.
  toPos->SetTag(kUntagged);
  const float girlY = transform().position().y;
  const float toY = toPos->transform().position().y;
  eng::Log::Info(FloatText(girlY) + "  :  " + FloatText(toY));
  // At equal heights the direction is 1, and then just the points at exactly that height qualify.
  direction = girlY > toY ? -1 : 1;
  nextTarget_ = FindTarget(*toPos);
  if (GirlWobble* wobble = bobbing.get()) wobble->StartWobble();
  for (;;) {
    if (!toPos || !nextTarget_) {
      eng::Log::Warning("The walk lost its destination; she stays where she is");
      EndWalk();
      co_return;
    }
    if (nextTarget_.get() == &gameObject()) {
      eng::Log::Warning("No road point leads on towards the destination; the walk ends here");
      EndWalk();
      co_return;
    }
    MoveStep(*nextTarget_);
    co_await eng::NextFrame{};
    // A lost reference also goes back to the top, where the checks end the walk.
    if (!toPos || !nextTarget_ || !Reached(*nextTarget_)) continue;
    if (nextTarget_.get() == toPos.get()) {
      EndWalk();
      if (EnterBuilding* enter = en.get()) enter->EnterCurrBuilding();
      co_return;
    }
    // An intermediate waypoint: it drops out for the rest of this walk.
    nextTarget_->SetActive(false);
    // The point just reached is inactive by now; otherwise it would be the nearest one again.
    nextTarget_ = FindTarget(*toPos);
    if (GirlWobble* wobble = bobbing.get()) wobble->StartWobble();
  }
}

void PlayerMovement::MoveStep(const eng::GameObject& nextTarget) {
  const glm::vec3 from = transform().position();
  const glm::vec3 to = nextTarget.transform().position();
  const glm::vec3 delta = to - from;
  const float squared = glm::length2(delta);
  // The last step lands exactly on the point, so Reached can succeed and she does not swing around
  // it: from 0.12 away the distance goes 0.07, 0.02, 0.
  if (squared <= kStepLength * kStepLength) {
    transform().SetPosition(to);
  } else {
    transform().SetPosition(from + delta / std::sqrt(squared) * kStepLength);
  }
}

bool PlayerMovement::Reached(const eng::GameObject& nextTarget) const {
  return glm::distance(transform().position(), nextTarget.transform().position()) < kReachDistance;
}

eng::GameObject* PlayerMovement::FindTarget(const eng::GameObject& toPos) {
  float best = std::numeric_limits<float>::infinity();
  eng::GameObject* result = &gameObject();
  const glm::vec3 girl = transform().position();
  const float toY = toPos.transform().position().y;
  for (auto& ref : roadPoints) {
    eng::GameObject* point = ref.get();
    if (!point) continue;
    const glm::vec3 at = point->transform().position();
    const float d = glm::distance(at, girl);
    if (!(d < best) || !point->activeSelf() || point->tag() == kFinishTag) continue;
    eng::Log::Info(point->name() + " DIRECTION  " + std::to_string(direction) + " roadPoints Y " +
                   FloatText(at.y) + "toPos Y " + FloatText(toY));
    bool accepted = false;
    if (direction == 1) {
      // With her at height 1 and the destination at 3, a point at 2 or 3 qualifies and one at 3.5
      // does not.
      accepted = at.y <= toY && at.y >= girl.y;
      if (accepted) eng::Log::Info("MoRE");
    } else {
      accepted = at.y >= toY && at.y <= girl.y;
      if (accepted) eng::Log::Info("Less");
    }
    if (accepted) {
      result = point;
      best = d;
    }
  }
  return result;
}

}  // namespace game
