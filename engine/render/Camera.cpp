/*
 * Turns the camera's position and half height into one matrix from world units to screen pixels.
 * Both point conversions use it, one directly and one through its inverse, so they stay in step.
 * Nothing is cached: the current screen size and transform are read on every call.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"

namespace eng {

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main(const Engine& engine) {
  Camera* first = nullptr;
  for (Camera* c : engine.FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject().tag() == "MainCamera") return c;
    // Kept only as the fallback; a tagged camera later in the list still wins.
    if (!first) first = c;
  }
  return first;
}

int Camera::pixelWidth() const {
  return engine().screen().width;
}
int Camera::pixelHeight() const {
  return engine().screen().height;
}
float Camera::aspect() const {
  return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f;
}

glm::mat3 Camera::worldToScreenMatrix() const {
  // Pixels per world unit: 720 pixels high with size 5 gives 720 / 10 = 72.
  const float s = orthographicSize > 0 ? float(pixelHeight()) / (2.0f * orthographicSize) : 1.0f;
  const glm::vec3 c = transform().position();
  return glm::mat3(glm::vec3(s, 0, 0), glm::vec3(0, s, 0),
                   glm::vec3(float(pixelWidth()) * 0.5f - c.x * s, float(pixelHeight()) * 0.5f - c.y * s, 1));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec3 p = worldToScreenMatrix() * glm::vec3(world.x, world.y, 1.0f);
  return {p.x, p.y, world.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  glm::vec3 p = glm::inverse(worldToScreenMatrix()) * glm::vec3(screen.x, screen.y, 1.0f);
  return {p.x, p.y, screen.z};
}

}  // namespace eng
