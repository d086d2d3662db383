// CanvasGroup (fade group): one alpha for a whole subtree, multiplied into everything drawn
// below it (ignoreParentGroups starts afresh from this group's alpha). Widgets stay tappable
// at any alpha, including 0; blocksRaycasts off makes the subtree take no taps, interactable
// off makes its buttons and scroll views ignore taps.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Renderable.hpp"

namespace eng {

class CanvasGroup : public Component, public RenderModifier {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void ModifyContext(RenderContext& ctx) const override;
  // False if a group on `g` or above it (up to one that ignores its parents) is not interactable.
  static bool AllowsInteraction(const GameObject& g);

  static void Describe(TypeBuilder<CanvasGroup>& t);
};

}  // namespace eng
