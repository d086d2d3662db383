// AspectRatioFitter: keeps its rectangle at aspectRatio (width / height):
//   WidthControlsHeight  height follows the width;  HeightControlsWidth  the reverse;
//   FitInParent          the largest such rectangle inside the parent, centred on its anchors;
//   EnvelopeParent       the smallest such rectangle covering the parent.
// Applied in the layout phase every frame.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/LayoutController.hpp"

namespace eng {

class AspectRatioFitter : public Component, public LayoutController {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1.0f;

  int layoutPass() const override { return 0; }
  void ApplyLayout() override;

  static void Describe(TypeBuilder<AspectRatioFitter>& t);
};

}  // namespace eng
