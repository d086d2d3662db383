// RectMask: clips everything drawn below it to its rectangle (as an axis-aligned screen
// rectangle), and taps outside the rectangle do not reach its descendants. Scroll views use
// it on their viewport.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Renderable.hpp"

namespace eng {

class RectMask : public Component, public RenderModifier {
 public:
  void ModifyContext(RenderContext& ctx) const override;
  // The screen rectangle it clips to.
  Rect ScreenRect(const glm::mat3& worldToScreen = glm::mat3(1.0f)) const;

  static void Describe(TypeBuilder<RectMask>&) {}
};

}  // namespace eng
