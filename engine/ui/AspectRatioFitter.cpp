/*
 * Resizes the object's rectangle to the wanted ratio, from one of its own sides or from the
 * parent's size.
 */
#include "engine/ui/AspectRatioFitter.hpp"

#include <cmath>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& t) {
  t.Field("aspectMode", &AspectRatioFitter::aspectMode);
  t.Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::ApplyLayout() {
  // Written as a negated test so that a NaN ratio is turned away too.
  if (aspectMode == AspectMode::None || !(aspectRatio > 0) || !std::isfinite(aspectRatio)) return;
  Transform& t = transform();
  t.MakeRect();
  const glm::vec2 size = t.rectSize();
  switch (aspectMode) {
    case AspectMode::WidthControlsHeight:
      t.SetSizeWithCurrentAnchors(1, size.x / aspectRatio);
      return;
    case AspectMode::HeightControlsWidth:
      t.SetSizeWithCurrentAnchors(0, size.y * aspectRatio);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      Transform* p = t.parent();
      if (!p || !p->isRect()) return;
      const glm::vec2 ps = p->rectSize();
      // With anchors stretched over the parent, the size delta is the difference from the parent's
      // size.
      t.SetAnchors({0, 0}, {1, 1});
      t.SetAnchoredPosition({0, 0});
      glm::vec2 delta(0.0f);
      // Whether the height limits the rectangle (fit) or the width does (envelope).
      const bool heightBound = (ps.y * aspectRatio < ps.x) != (aspectMode == AspectMode::FitInParent);
      // True changes the height, false the width. For a 200 x 100 parent and ratio 1, fitting
      // gives delta.x -100 (100 x 100), enveloping delta.y 100 (200 x 200).
      if (heightBound)
        delta.y = ps.x / aspectRatio - ps.y;
      else
        delta.x = ps.y * aspectRatio - ps.x;
      t.SetSizeDelta(delta);
      return;
    }
    case AspectMode::None:
      return;
  }
}

}  // namespace eng
