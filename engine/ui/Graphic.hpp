// Graphic: base of the UI widgets that draw (Image, Text, particle layers...). It draws inside
// its object's rectangle with a colour tint and, when raycastTarget is on, takes taps on that
// rectangle: even when fully transparent or inside a fade group at alpha 0. Rotated and scaled
// rectangles are hit-tested through the inverse of the object's matrix.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Renderable.hpp"

namespace eng {

class Graphic : public Component, public Renderable {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Extra tint set by a button's colour transition (not a scene field).
  Color stateTint = Color::White();

  // True if the screen point lies inside the object's rectangle.
  virtual bool Raycast(glm::vec2 screenPoint) const;
  // The drawn colour: color times stateTint, alpha times the fade groups above.
  Color DrawColor(const RenderContext& ctx) const;
  // Local rectangle units -> screen pixels.
  glm::mat3 LocalToScreen(const RenderContext& ctx) const;

  static void Describe(TypeBuilder<Graphic>& t);
};

}  // namespace eng
