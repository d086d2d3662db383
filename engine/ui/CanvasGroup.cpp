/*
 * Applies a fade group's alpha to the render context and decides whether groups let an object
 * react to input.
 */
#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha);
  t.Field("interactable", &CanvasGroup::interactable);
  t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasGroup::ModifyContext(RenderContext& ctx) const {
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  // Under a context alpha of 0.5, a group at 0.5 yields 0.25, or 0.5 if it ignores its parents.
  ctx.alpha = ignoreParentGroups ? a : ctx.alpha * a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& g) {
  for (const GameObject* p = &g; p; p = p->parent()) {
    for (CanvasGroup* cg : p->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      // Tested before ignoreParentGroups, so a group that cuts off its parents can still forbid
      // interaction itself.
      if (!cg->interactable) return false;
      if (cg->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace eng
