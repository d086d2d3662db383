/*
 * Supplies what drawn widgets share: the hit test, the final colour and the matrix to the screen.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
  t.Field("color", &Graphic::color);
  t.Field("raycastTarget", &Graphic::raycastTarget);
}

bool Graphic::Raycast(glm::vec2 p) const {
  const glm::mat3 m = To2D(transform().localToWorldMatrix());
  // A rectangle scaled to nothing has no usable inverse, so it takes no hits.
  if (std::abs(glm::determinant(m)) < 1e-12f) return false;
  // The third component 1 makes the matrix's translation count.
  const glm::vec2 local(glm::inverse(m) * glm::vec3(p, 1.0f));
  return transform().localRect().Contains(local);
}

Color Graphic::DrawColor(const RenderContext& ctx) const {
  return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
          color.a * stateTint.a * ctx.alpha};
}

glm::mat3 Graphic::LocalToScreen(const RenderContext& ctx) const {
  // Applied right to left: local to world, then world to screen.
  return ctx.worldToScreen * To2D(transform().localToWorldMatrix());
}

}  // namespace eng
