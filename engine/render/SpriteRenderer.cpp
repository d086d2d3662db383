/*
 * Draws a sprite as one quad and tests points against it. Both go through the object's world
 * matrix: drawing maps source pixels to local units, world and screen, while the point test runs
 * the world matrix backwards.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteField.hpp"

namespace eng {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
  t.Field("sortingOrder", &SpriteRenderer::order);
}

// Dereferences `sprite`, so the caller must have checked it.
glm::mat3 SpriteRenderer::LocalQuad() const {
  const Rect b = sprite->bounds();
  const Rect& r = sprite->rect();
  glm::mat3 m = RectMapping(b, r.width, r.height);
  // Applied after the rectangle mapping, so the mirror axis is the local origin, not the middle of
  // the picture.
  if (flipX) m = glm::mat3(glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)) * m;
  if (flipY) m = glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, -1, 0), glm::vec3(0, 0, 1)) * m;
  return m;
}

void SpriteRenderer::Render(const RenderContext& ctx) {
  if (!sprite || !sprite->texture() || !ctx.device) return;
  Color tint = color;
  tint.a *= ctx.alpha;
  if (tint.a <= 0.0f) return;
  const glm::mat3 toScreen = ctx.worldToScreen * To2D(transform().localToWorldMatrix()) * LocalQuad();
  ctx.device->DrawQuad({sprite->texture().get(), sprite->rect(), toScreen, tint, ctx.clip});
}

bool SpriteRenderer::ContainsWorldPoint(glm::vec2 world) const {
  if (!sprite) return false;
  const glm::mat3 m = To2D(transform().localToWorldMatrix());
  // An object scaled to zero has no inverse and cannot be hit.
  if (std::abs(glm::determinant(m)) < 1e-12f) return false;
  const glm::vec2 local(glm::inverse(m) * glm::vec3(world, 1.0f));
  // Mirroring the point instead of the bounds gives the same answer, as a flip is its own inverse.
  const glm::vec2 p =
      flipX || flipY ? glm::vec2(flipX ? -local.x : local.x, flipY ? -local.y : local.y) : local;
  return sprite->bounds().Contains(p);
}

}  // namespace eng
