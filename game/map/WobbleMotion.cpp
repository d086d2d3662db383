/*
 * Rocks an object by blending its world rotation from the last turning point to targetAngle, then
 * choosing the opposite side on arrival. BeginWobble picks a target before starting the routine,
 * which otherwise would first swing towards the identity rotation.
 */
#include "game/map/WobbleMotion.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/MathUtil.hpp"

namespace game {

void WobbleMotion::ChangeTarget(float currZ) {
  // An upright object (z of 0) leans to the negative side first.
  const float sign = currZ < 0 ? 1.0f : -1.0f;
  constexpr float kDegToRad = 0.017453292f;
  targetAngle = glm::angleAxis(sign * intensity * kDegToRad, glm::vec3(0, 0, 1));
}

eng::Routine WobbleMotion::Wobble() {
  float time = 0;
  glm::quat lastRotation = transform().rotation();
  for (;;) {
    const float t = timeBetweenWobble > 0 ? std::clamp(time / timeBetweenWobble, 0.0f, 1.0f) : 1.0f;
    transform().SetRotation(eng::NLerp(lastRotation, targetAngle, t));
    // Checked after the rotation is set, so the swing reaches its target before turning.
    if (time >= timeBetweenWobble) {
      lastRotation = transform().rotation();
      ChangeTarget(lastRotation.z);
      time = 0;
    }
    time += engine().time().deltaTime;
    co_await eng::NextFrame{};
  }
}

void WobbleMotion::BeginWobble() {
  ChangeTarget(transform().rotation().z);
  StartCoroutine(Wobble());
}

}  // namespace game
