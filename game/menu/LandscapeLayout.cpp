/*
 * Switches an object between the rectangle saved at waking and its landscape values. Follow
 * compares the screen's shape with landscape_ and calls Put on a change; with a share limit set,
 * it also recomputes the scale on each call while landscape.
 */
#include "game/menu/LandscapeLayout.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace game {

void LandscapeLayout::Describe(eng::TypeBuilder<LandscapeLayout>& t) {
  t.Field("anchors", &LandscapeLayout::anchors);
  t.Field("pivot", &LandscapeLayout::pivot);
  t.Field("anchoredPosition", &LandscapeLayout::anchoredPosition);
  t.Field("sizeDelta", &LandscapeLayout::sizeDelta);
  t.Field("scale", &LandscapeLayout::scale);
  t.Field("maxShare", &LandscapeLayout::maxShare);
  t.Field("reserved", &LandscapeLayout::reserved);
}

void LandscapeLayout::Awake() {
  const eng::Transform& t = transform();
  // Saved before Follow can overwrite the scene's values.
  portrait_ = {t.anchorMin(), t.anchorMax(), t.pivot(), t.anchoredPosition(), t.sizeDelta(), t.localScale()};
  Follow();
}

void LandscapeLayout::Follow() {
  const eng::ScreenInfo& s = engine().screen();
  const bool wide = s.width > s.height;
  // landscape_ starts false, so waking in portrait rewrites nothing.
  if (wide != landscape_) {
    landscape_ = wide;
    Put(wide
            ? Place{{anchors.x, anchors.y}, {anchors.z, anchors.w}, pivot, anchoredPosition, sizeDelta, scale}
            : portrait_);
  }
  // The parent's size changes with the screen's aspect while the screen stays landscape.
  if (landscape_ && (maxShare.x > 0.0f || maxShare.y > 0.0f)) transform().SetLocalScale(LandscapeScale());
}

glm::vec3 LandscapeLayout::LandscapeScale() const {
  const eng::Transform* parent = transform().parent();
  // A scale.x of 0 or less skips the limits, which also keeps it out of the division below.
  if (!parent || !parent->isRect() || !(scale.x > 0.0f)) return scale;
  const glm::vec2 size = transform().rectSize(), room = parent->rectSize();
  float most = scale.x;
  // The tighter axis wins. With a share of 0.4, a parent 1000 wide, 200 reserved and a size of
  // 400, the limit is 0.4 * 800 / 400 = 0.8.
  for (int axis = 0; axis < 2; ++axis)
    if (maxShare[axis] > 0.0f && size[axis] > 0.0f)
      most = std::min(most, maxShare[axis] * std::max(room[axis] - reserved[axis], 0.0f) / size[axis]);
  if (most >= scale.x) return scale;
  // Scales y by the same factor as x to keep the proportions; z stays as given.
  return {most, scale.y * most / scale.x, scale.z};
}

void LandscapeLayout::Put(const Place& p) {
  eng::Transform& t = transform();
  t.SetAnchors(p.anchorMin, p.anchorMax);
  t.SetPivot(p.pivot);
  t.SetSizeDelta(p.sizeDelta);
  t.SetAnchoredPosition(p.anchoredPosition);
  t.SetLocalScale(p.scale);
}

}  // namespace game
