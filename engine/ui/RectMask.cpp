/*
 * Bounds the mask's four transformed corners on the screen and narrows the context's clip to them.
 */
#include "engine/ui/RectMask.hpp"

#include "engine/core/GameObject.hpp"

namespace eng {

Rect RectMask::ScreenRect(const glm::mat3& worldToScreen) const {
  auto corners = transform().GetWorldCorners();
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (auto& c : corners) {
    glm::vec2 p(worldToScreen * glm::vec3(c.x, c.y, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectMask::ModifyContext(RenderContext& ctx) const {
  IntRect r = IntRect::FromRect(ScreenRect(ctx.worldToScreen));
  // A clip already set further up is intersected, not replaced, so nested masks both apply.
  ctx.clip = ctx.clip ? ctx.clip->Intersect(r) : r;
}

}  // namespace eng
