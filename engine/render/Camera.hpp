// Camera: an orthographic camera looking down the z axis at the world.
// orthographicSize is half the view height in world units; the width follows from the
// screen's aspect ratio. The camera's x/y position is the centre of the view.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"

namespace eng {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

  // The engine's first enabled camera among shown objects tagged "MainCamera", else its first
  // enabled camera; none if it has no camera.
  static Camera* main(const Engine& engine);

  // Width / height of the screen it draws to.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // World (x, y) -> screen pixels (origin lower left); z is kept.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::mat3 worldToScreenMatrix() const;

  static void Describe(TypeBuilder<Camera>& t);
};

}  // namespace eng
