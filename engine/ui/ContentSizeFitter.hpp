// ContentSizeFitter: sizes its rectangle to what its content needs: the preferred size of a
// GridLayoutGroup on the same object, else of a Text (MinSize counts as PreferredSize).
// Used on scroll-view content so the list is exactly as long as its items.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/LayoutController.hpp"

namespace eng {

class ContentSizeFitter : public Component, public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  int layoutPass() const override { return 0; }
  void ApplyLayout() override;

  static void Describe(TypeBuilder<ContentSizeFitter>& t);
};

}  // namespace eng
