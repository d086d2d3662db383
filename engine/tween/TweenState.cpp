#include "engine/tween/TweenState.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.hpp"

namespace eng {
namespace {

// Straight mix that lands exactly on the ends (a + (b - a) * 1 need not equal b in floats).
glm::vec3 Mix(glm::vec3 a, glm::vec3 b, float e) {
  if (e == 0.0f) return a;
  if (e == 1.0f) return b;
  return a + (b - a) * e;
}

glm::vec3 ReadPosition(const Transform& t, TweenSpace space) {
  return space == TweenSpace::World ? t.position() : t.localPosition();
}
void WritePosition(Transform& t, TweenSpace space, glm::vec3 p) {
  if (space == TweenSpace::World)
    t.SetPosition(p);
  else
    t.SetLocalPosition(p);
}
glm::quat ReadRotation(const Transform& t, TweenSpace space) {
  return space == TweenSpace::World ? t.rotation() : t.localRotation();
}
void WriteRotation(Transform& t, TweenSpace space, glm::quat q) {
  if (space == TweenSpace::World)
    t.SetRotation(q);
  else
    t.SetLocalRotation(q);
}

// A reproducible number in -1..1 for (seed, index, axis).
float Noise(uint32_t seed, uint32_t index, uint32_t axis) {
  uint64_t z = (uint64_t(seed) << 32) ^ (uint64_t(index) * 3u + axis);
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return float(z >> 40) / float(1u << 23) - 1.0f;
}

// The shake's direction at point t of a run: it passes through `points` random directions
// (one per 1/vibrato seconds), moving straight between them, and starts and ends at rest.
glm::vec3 ShakeDirection(uint32_t seed, float t, int points) {
  const float u = std::clamp(t, 0.0f, 1.0f) * float(points);
  const int k = std::min(int(u), points - 1);
  const float f = u - float(k);
  auto point = [&](int i) {
    if (i <= 0 || i >= points) return glm::vec3(0.0f);
    return glm::vec3(Noise(seed, i, 0), Noise(seed, i, 1), Noise(seed, i, 2));
  };
  return glm::mix(point(k), point(k + 1), f);
}

}  // namespace

void TweenState::Begin(Transform* t) {
  begun = true;
  if (fromFixed || !t) return;
  switch (channel) {
    case TweenChannel::Position:
    case TweenChannel::ShakePosition:
      from = ReadPosition(*t, space);
      break;
    case TweenChannel::Scale:
      from = t->localScale();
      break;
    case TweenChannel::Rotation:
    case TweenChannel::ShakeRotation:
      qFrom = ReadRotation(*t, space);
      break;
    case TweenChannel::Euler:
      from = space == TweenSpace::World ? ToEulerDegrees(t->rotation()) : t->localEulerAngles();
      break;
    case TweenChannel::Value:
      break;
  }
}

void TweenState::Apply(Transform* t, float time, int run) const {
  const float e = EaseValue(ease, time);
  if (channel == TweenChannel::Value) {
    if (onValue) onValue(Mix(from, to, e).x);
    return;
  }
  if (!t) return;
  switch (channel) {
    case TweenChannel::Position:
      WritePosition(*t, space, Mix(from, to, e));
      break;
    case TweenChannel::Scale:
      t->SetLocalScale(Mix(from, to, e));
      break;
    case TweenChannel::Rotation: {
      const glm::quat q = e == 0.0f ? qFrom : e == 1.0f ? qTo : glm::normalize(glm::slerp(qFrom, qTo, e));
      WriteRotation(*t, space, q);
      break;
    }
    case TweenChannel::Euler:
      WriteRotation(*t, space, EulerDegrees(Mix(from, to, e)));
      break;
    case TweenChannel::ShakePosition:
    case TweenChannel::ShakeRotation: {
      // The ease shapes how the shake dies down: full strength at the start, none at the end,
      // where the object is back exactly at rest.
      const float strength = 1.0f - e;
      const int points = std::max(1, int(std::lround(duration * vibrato)));
      const glm::vec3 offset = strength == 0.0f
                                   ? glm::vec3(0.0f)
                                   : ShakeDirection(seed + uint32_t(run), time, points) * to * strength;
      if (channel == TweenChannel::ShakePosition)
        WritePosition(*t, space, strength == 0.0f ? from : from + offset);
      else
        WriteRotation(*t, space, strength == 0.0f ? qFrom : qFrom * EulerDegrees(offset));
      break;
    }
    case TweenChannel::Value:
      break;
  }
}

}  // namespace eng
