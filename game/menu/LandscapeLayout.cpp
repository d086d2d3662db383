#include "game/menu/LandscapeLayout.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void LandscapeLayout::Describe(eng::TypeBuilder<LandscapeLayout>& t) {
  t.Field("anchors", &LandscapeLayout::anchors);
  t.Field("pivot", &LandscapeLayout::pivot);
  t.Field("anchoredPosition", &LandscapeLayout::anchoredPosition);
  t.Field("sizeDelta", &LandscapeLayout::sizeDelta);
  t.Field("scale", &LandscapeLayout::scale);
}

void LandscapeLayout::Awake() {
  const eng::ScreenInfo& s = engine().screen();
  if (s.width <= s.height) return;
  eng::Transform& t = transform();
  t.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
  t.SetPivot(pivot);
  t.SetSizeDelta(sizeDelta);
  t.SetAnchoredPosition(anchoredPosition);
  t.SetLocalScale(scale);
}

}  // namespace game
