/*
 * Keeps a value and a size in 0..1 and shows them by writing the handle's anchors, so the handle
 * follows when its parent is resized. OnBeginDrag records where the handle was gripped, and OnDrag
 * turns the pointer's place in the parent into a value for Set, which clamps, rounds to a step,
 * redraws and notifies.
 */
#include "engine/ui/Scrollbar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTraits.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace eng {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& t) {
  t.Field("handleRect", &Scrollbar::handleRect);
  t.Field("direction", &Scrollbar::direction);
  t.Field("numberOfSteps", &Scrollbar::numberOfSteps);
  t.Field("interactable", &Scrollbar::interactable);
  t.CustomField(
      "value",
      [](Scrollbar& s, const Json& j, LoadContext& ctx) {
        float v = s.value_;
        FieldTraits<float>::Read(v, j, ctx);
        // Loading uses the setter, so the value is clamped and stepped but no listener fires.
        s.SetValueWithoutNotify(v);
      },
      [](Scrollbar& d, const Scrollbar& s) { d.value_ = s.value_; });
  t.CustomField(
      "size",
      [](Scrollbar& s, const Json& j, LoadContext& ctx) {
        float v = s.size_;
        FieldTraits<float>::Read(v, j, ctx);
        s.SetSize(v);
      },
      [](Scrollbar& d, const Scrollbar& s) { d.size_ = s.size_; });
}

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
  // With 5 steps the stops are 0.25 apart, so 0.6 becomes round(2.4) / 4 = 0.5.
  if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
  s = std::clamp(std::isfinite(s) ? s : 0.0f, 0.0f, 1.0f);
  if (s == size_) return;
  size_ = s;
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  GameObject* h = handleRect.get();
  if (!h) return;
  Transform& t = h->transform();
  t.MakeRect();
  const int a = axis();
  glm::vec2 mn = t.anchorMin(), mx = t.anchorMax();
  // The handle travels only the part it does not cover. Value 0.25 with size 0.2 gives movement
  // 0.2 and anchors 0.2..0.4, or 0.6..0.8 when reversed.
  const float movement = value_ * (1.0f - size_);
  if (reversed()) {
    mn[a] = 1.0f - movement - size_;
    mx[a] = 1.0f - movement;
  } else {
    mn[a] = movement;
    mx[a] = movement + size_;
  }
  mn[1 - a] = 0.0f;
  mx[1 - a] = 1.0f;
  t.SetAnchors(mn, mx);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  dragOffset_ = {0, 0};
  GameObject* h = handleRect.get();
  if (!h || !h->parent()) return;
  Transform& container = h->parent()->transform();
  const glm::vec2 local(container.InverseTransformPoint({e.pressPosition, 0}));
  const glm::vec2 handleLocal(container.InverseTransformPoint(
      h->transform().TransformPoint({h->transform().localRect().center(), 0})));
  const Rect hr = h->transform().localRect();
  const glm::vec2 inHandle(h->transform().InverseTransformPoint({e.pressPosition, 0}));
  // A press outside the handle keeps the zero offset, so the handle's centre jumps to the pointer
  // on the first drag.
  if (hr.Contains(inHandle)) dragOffset_ = local - handleLocal;
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!interactable || !CanvasGroup::AllowsInteraction(gameObject())) return;
  GameObject* h = handleRect.get();
  if (!h || !h->parent()) return;
  Transform& container = h->parent()->transform();
  const Rect cr = container.localRect();
  const glm::vec2 local(container.InverseTransformPoint({e.position, 0}));
  const int a = axis();
  const float parentSize = a == 0 ? cr.width : cr.height;
  const float remaining = parentSize * (1.0f - size_);
  // A handle that fills the area has no travel, and the division below would be by zero.
  if (remaining <= 0.0f) return;
  // Lower edge of the handle, measured from the container's lower edge.
  const float corner = (local - dragOffset_ - cr.min())[a] - parentSize * size_ * 0.5f;
  SetValue(reversed() ? 1.0f - corner / remaining : corner / remaining);
}

}  // namespace eng
