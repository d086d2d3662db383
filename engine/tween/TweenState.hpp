// TweenState: one running tween, as the tween system keeps it. Game code makes tweens
// through Tween (Tween.hpp) and never touches this record itself.
//
// A tween is a normalised update: Apply(t) with t in 0..1 sets what the tween drives
// (position, scale, rotation, a shake offset or a value) for that point of its run.
// Timing (delay, loops, carried-over time) is the tween system's part.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Ease.hpp"

namespace eng {

// Names one tween, to stop it later. 0 = none.
struct TweenId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(TweenId, TweenId) = default;
};

enum class LoopType {
  None,      // runs once
  Restart,   // starts over from the beginning at the end of each run
  PingPong,  // runs forwards, then backwards, then forwards...
};

// Which values a position or rotation tween works on: the world's or the parent-relative ones.
enum class TweenSpace { World, Local };

enum class TweenChannel : uint8_t { Position, Scale, Rotation, Euler, ShakePosition, ShakeRotation, Value };

struct TweenState {
  TweenId id;
  TweenChannel channel = TweenChannel::Value;
  TweenSpace space = TweenSpace::World;
  // The object moved (or, for value tweens, the owner whose life and visibility they follow).
  Ref<GameObject> target;
  bool hasTarget = false;

  // Start and end values. Vectors for position, scale and Euler angles; for shakes `to`
  // holds the amount and `from` the resting value; for value tweens only x is used.
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  glm::quat qFrom{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat qTo{1.0f, 0.0f, 0.0f, 0.0f};
  bool fromFixed = false;  // start value given by the caller, not read when the run begins
  bool begun = false;      // start values taken (after the delay)

  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutExpo;
  LoopType loop = LoopType::None;
  int loops = -1;  // number of runs for a looping tween; -1 = without end
  bool ignoreTimeScale = false;
  float vibrato = 10.0f;  // shakes: new shake directions per second
  uint32_t seed = 0;      // shakes: picks the sequence of directions

  double delayElapsed = 0;  // game time spent waiting for the delay
  double elapsed = 0;       // game time since the delay ended
  long long createdFrame = 0;
  bool removed = false;

  std::function<void(float)> onValue;
  std::function<void()> onComplete;

  // Takes the start values from the object when the run begins (after the delay).
  void Begin(Transform* transform);
  // Sets the driven values for point t (0..1) of run number `run` (0 = first).
  void Apply(Transform* transform, float t, int run) const;
};

}  // namespace eng
