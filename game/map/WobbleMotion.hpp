// WobbleMotion: the rocking shared by the girl's figure (GirlWobble) and the newest open building
// (TextWobble): the object's world rotation swings about the screen's normal between
// +intensity and -intensity degrees, half a swing every timeBetweenWobble seconds. Every
// started Wobble() routine sets the rotation each frame and flips the shared target when its
// own half swing ends, so extra starts make the swing change direction more often.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class WobbleMotion : public eng::Component {
 public:
  float timeBetweenWobble = 0.1f;  // seconds per half swing
  float intensity = 10.0f;         // degrees
  glm::quat targetAngle{1, 0, 0, 0};
  glm::quat defaultRotation{1, 0, 0, 0};

 protected:
  // The next target: the side opposite the lean given by the z part of the rotation.
  void ChangeTarget(float currZ);
  // Swings towards targetAngle until stopped.
  eng::Routine Wobble();
  // Picks the first target from the current lean and starts Wobble() (at the end of a frame).
  void BeginWobble();

  template <class T>
  static void DescribeTiming(eng::TypeBuilder<T>& t) {
    t.Field("timeBetweenWobble", &T::timeBetweenWobble);
    t.Field("intensity", &T::intensity);
  }
};

}  // namespace game
