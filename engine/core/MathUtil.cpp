/*
 * Converts between Euler degrees and quaternions, blends rotations and numbers, and formats values
 * as text. The two Euler functions depend on the same Y * X * Z product, so a change of order in
 * one must be matched in the other.
 */
#include "engine/core/MathUtil.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {

glm::quat EulerDegrees(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;  // z first, then x, then y
}

glm::vec3 ToEulerDegrees(glm::quat q) {
  // Inverse of EulerDegrees for the Y * X * Z order.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm indexes column first, and for this order m[2][1] is -sin(x). Rounding can push it just
  // past 1, where asin would give NaN, hence the clamp.
  float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = ±90 degrees, y and z turn about the same axis and cannot be told apart, so y takes
    // the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // Brings angles into 0..360: -90 becomes 270, while -0.0001 becomes 359.9999 and then 0.
    if (deg[i] < 0) deg[i] += 360.0f;
    if (deg[i] >= 359.9995f) deg[i] = 0.0f;
  }
  return deg;
}

glm::quat NLerp(glm::quat a, glm::quat b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping one picks the shorter way round.
  if (glm::dot(a, b) < 0.0f) b = -b;
  glm::quat r(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  return glm::normalize(r);
}

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}

std::string ToString(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string ToString(glm::vec2 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
  return buf;
}

}  // namespace eng
