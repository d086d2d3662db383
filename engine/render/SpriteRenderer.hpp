// SpriteRenderer: draws a sprite in the world, centred on its pivot at the object's position,
// sized by the sprite's pixels per unit and the object's transform. World sprites are drawn
// through the main camera before any UI, by sortingOrder and then in hierarchy order.
// Sprite bounds are also what taps on world objects are tested against.
#pragma once

#include <memory>

#include "engine/assets/Sprite.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Renderable.hpp"

namespace eng {

class SpriteRenderer : public Component, public Renderable {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int order = 0;  // scene field "sortingOrder"

  void Render(const RenderContext& ctx) override;
  int sortingOrder() const override { return order; }
  // True if the world point lies on the sprite's rectangle (through the inverse transform).
  bool ContainsWorldPoint(glm::vec2 world) const;

  static void Describe(TypeBuilder<SpriteRenderer>& t);

 private:
  glm::mat3 LocalQuad() const;  // source pixels -> local units
};

}  // namespace eng
