/*
 * Fits an outermost canvas to the screen and finds the outermost canvas above an object.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/ui/CanvasScaler.hpp"

namespace eng {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
  t.Field("sortingOrder", &Canvas::order);
  t.Field("scaleFactor", &Canvas::scaleFactor);
}

float Canvas::currentScaleFactor() const {
  // A disabled scaler is passed over and the canvas's own factor applies.
  if (auto* s = gameObject().GetComponent<CanvasScaler>(); s && s->enabled()) {
    const ScreenInfo& sc = engine().screen();
    return s->ScaleFactorFor({float(sc.width), float(sc.height)});
  }
  return scaleFactor > 0 ? scaleFactor : 1.0f;
}

void Canvas::Refresh() {
  // Only an outermost canvas fits the screen; one inside another is part of the outer one.
  for (const GameObject* p = gameObject().parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return;
  Transform& t = transform();
  t.MakeRect();
  const ScreenInfo& sc = engine().screen();
  const float s = currentScaleFactor();
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0.5f, 0.5f});
  // Size times scale must equal the screen: at 540x960 with s = 0.5 the rectangle is 1080x1920
  // units.
  t.SetSizeDelta(glm::vec2(float(sc.width), float(sc.height)) / s);
  // In screen pixels, so not divided by s.
  t.SetAnchoredPosition(glm::vec2(float(sc.width), float(sc.height)) * 0.5f);
  t.SetLocalRotation(glm::quat(1, 0, 0, 0));
  t.SetLocalScale({s, s, 1.0f});
}

Canvas* Canvas::RootCanvasOf(const GameObject& g) {
  Canvas* found = nullptr;
  // Walks to the top without stopping, so the last canvas found, the outermost, wins.
  for (const GameObject* p = &g; p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace eng
