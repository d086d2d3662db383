// Quaternion and vector helpers with the engine's conventions: Euler angles in degrees,
// applied in the order Z, then X, then Y (as a 2D engine with a Unity-like API expects).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace eng {

glm::quat EulerDegrees(glm::vec3 degrees);
inline glm::quat EulerDegrees(float x, float y, float z) {
  return EulerDegrees({x, y, z});
}
glm::vec3 ToEulerDegrees(glm::quat q);
// Normalised linear interpolation along the shorter arc; t is clamped to 0..1.
glm::quat NLerp(glm::quat a, glm::quat b, float t);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to 0..1

// The engine's text forms for log lines: a float in its shortest exact form ("0.5", "1"), a
// 2-vector with one decimal per value ("(540.0, 960.0)").
std::string ToString(float v);
std::string ToString(glm::vec2 v);

}  // namespace eng
