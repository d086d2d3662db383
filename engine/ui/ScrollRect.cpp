/*
 * Scrolls by moving the content's transform, with the geometry compared in the viewport's local
 * space. Dragging, the wheel, gliding and set positions each work out a displacement for
 * MoveContent, then NotifyIfChanged compares position and bounds with the remembered ones, updates
 * the bars and reports. Drags, the wheel and gliding correct their displacement through
 * CalculateOffset first, while set positions do not. LateUpdateScroll also samples movement
 * between its calls during a drag, which gives the velocity for the glide after release.
 */
#include "engine/ui/ScrollRect.hpp"

#include <cmath>

#include "engine/core/FieldTraits.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace eng {

namespace {
constexpr float kSameEpsilon = 0.01f;
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content);
  t.Field("viewport", &ScrollRect::viewport);
  t.Field("horizontal", &ScrollRect::horizontal);
  t.Field("vertical", &ScrollRect::vertical);
  t.Field("movementType", &ScrollRect::movementType);
  t.Field("inertia", &ScrollRect::inertia);
  t.Field("decelerationRate", &ScrollRect::decelerationRate);
  t.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  t.Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
  t.Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
}

Transform* ScrollRect::ViewTransform() const {
  GameObject* v = viewport.get();
  return v ? &v->transform() : &transform();
}

glm::vec2 ScrollRect::ViewLocal(glm::vec2 screen) const {
  return glm::vec2(ViewTransform()->InverseTransformPoint({screen, 0.0f}));
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  Rect r = ViewTransform()->localRect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  GameObject* c = content.get();
  if (!c) return {};
  Transform* view = ViewTransform();
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (auto& w : c->transform().GetWorldCorners()) {
    glm::vec2 p(view->InverseTransformPoint(w));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the viewport is treated as viewport-sized around its pivot.
  Bounds vb = ViewBounds();
  glm::vec2 size = hi - lo, centre = (hi + lo) * 0.5f;
  const glm::vec2 pivot = c->transform().pivot();
  for (int a = 0; a < 2; ++a) {
    const float excess = vb.size()[a] - size[a];
    if (excess > 0) {
      // Shifting the centre keeps the pivot side in place while the box grows. Content 100 tall
      // with pivot.y 1 in a view of 300 has an excess of 200, so the centre drops by 100 and the
      // top edge stays where it was.
      centre[a] -= excess * (pivot[a] - 0.5f);
      size[a] = vb.size()[a];
    }
  }
  return {centre - size * 0.5f, centre + size * 0.5f};
}

glm::vec2 ScrollRect::ContentPosition() const {
  GameObject* c = content.get();
  if (!c) return {0, 0};
  return glm::vec2(ViewTransform()->InverseTransformPoint(c->transform().position()));
}

// Returns the correction to add to delta so that no gap opens at either edge. With a view of
// 0..100 and content at -50..150, a delta of 80 would put the lower edge at 30, so the offset is
// -30 and the move ends at 50. Disabled axes get no correction.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  const Bounds vb = ViewBounds(), cb = ContentBounds();
  const bool axes[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    const float minOffset = vb.min[a] - (cb.min[a] + delta[a]);
    const float maxOffset = vb.max[a] - (cb.max[a] + delta[a]);
    if (minOffset < -0.001f)
      offset[a] = minOffset;
    else if (maxOffset > 0.001f)
      offset[a] = maxOffset;
  }
  return offset;
}

void ScrollRect::MoveContent(glm::vec2 d) {
  GameObject* c = content.get();
  if (!c || (d.x == 0 && d.y == 0)) return;
  // The zero fourth component leaves out the viewport's translation, as d is a displacement and
  // not a point.
  const glm::vec3 worldDelta = glm::vec3(ViewTransform()->localToWorldMatrix() * glm::vec4(d, 0.0f, 0.0f));
  c->transform().SetPosition(c->transform().position() + worldDelta);
}

glm::vec2 ScrollRect::normalizedPosition() const {
  const Bounds vb = ViewBounds(), cb = ContentBounds();
  glm::vec2 n(0.0f);
  for (int a = 0; a < 2; ++a) {
    const float hidden = cb.size()[a] - vb.size()[a];
    if (hidden <= 0.001f)
      n[a] = vb.min[a] > cb.min[a] + 0.001f ? 1.0f : 0.0f;
    else
      n[a] = (vb.min[a] - cb.min[a]) / hidden;
  }
  return n;
}

void ScrollRect::SetNormalizedAxis(int a, float v) {
  if (!content || !std::isfinite(v)) return;
  const Bounds vb = ViewBounds(), cb = ContentBounds();
  const float hidden = cb.size()[a] - vb.size()[a];
  // With a view of 0..100 and content 300 wide, 200 is hidden, so v = 0.25 puts the content's
  // lower edge at -50.
  const float targetMin = vb.min[a] - v * hidden;
  const float d = targetMin - cb.min[a];
  // This also ends the echo from a linked bar: when it hands back the value it was just given, the
  // content is already there.
  if (std::fabs(d) <= kSameEpsilon) return;
  glm::vec2 delta(0.0f);
  delta[a] = d;
  MoveContent(delta);
  velocity_[a] = 0;
  NotifyIfChanged();
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

void ScrollRect::NotifyIfChanged() {
  if (!content) return;
  const glm::vec2 pos = ContentPosition();
  const Bounds cb = ContentBounds(), vb = ViewBounds();
  if (havePrev_ && pos == prevPosition_ && cb == prevContent_ && vb == prevView_) return;
  // The state is stored before bars and listeners run, because they can move the content and
  // re-enter here. Storing it afterwards would overwrite their newer state with this older one.
  havePrev_ = true;
  prevPosition_ = pos;
  prevContent_ = cb;
  prevView_ = vb;
  const glm::vec2 n = normalizedPosition();
  const glm::vec2 vs = vb.size(), cs = cb.size();
  if (Scrollbar* h = horizontalScrollbar.get()) {
    // Overshoot shrinks the handle: a view of 100 over content of 400, pulled 20 too far, gives
    // (100 - 20) / 400 = 0.2.
    h->SetSize(cs.x > 0 ? std::clamp((vs.x - std::fabs(CalculateOffset({0, 0}).x)) / cs.x, 0.0f, 1.0f)
                        : 1.0f);
    h->SetValue(n.x);
  }
  if (Scrollbar* v = verticalScrollbar.get()) {
    v->SetSize(cs.y > 0 ? std::clamp((vs.y - std::fabs(CalculateOffset({0, 0}).y)) / cs.y, 0.0f, 1.0f)
                        : 1.0f);
    v->SetValue(n.y);
  }
  // A listener that moves this view again (a paired view copying back) updates the
  // remembered state but does not start another round of reports from inside this one.
  if (notifying_) return;
  notifying_ = true;
  onValueChanged.Invoke(n);
  notifying_ = false;
}

void ScrollRect::LateUpdateScroll(float dt) {
  LinkScrollbars();
  if (!content) return;
  const glm::vec2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 move(0.0f);
    for (int a = 0; a < 2; ++a) {
      if (inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, half a
        // second keeps about 0.37 of the speed. The cut-off below ends a decay that would
        // otherwise never reach zero.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0;
        move[a] = velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (!horizontal) move.x = 0, velocity_.x = 0;
    if (!vertical) move.y = 0, velocity_.y = 0;
    // Without inertia the move is zero here, so this correction alone brings content left out of
    // range back in one step.
    move += CalculateOffset(move);
    MoveContent(move);
  }
  const glm::vec2 pos = ContentPosition();
  if (dragging_ && inertia && dt > 0) {
    const glm::vec2 v = (pos - lastFramePosition_) / dt;
    // Blending evens out jumpy pointer samples: a frame of 0.02 s takes a fifth of the new speed,
    // and one of 0.1 s or more takes all of it.
    velocity_ = glm::mix(velocity_, v, std::min(1.0f, dt * 10.0f));
  }
  lastFramePosition_ = pos;
  NotifyIfChanged();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!CanvasGroup::AllowsInteraction(gameObject())) return;
  // From the press point, so the content follows the finger exactly once the drag starts.
  pointerStart_ = ViewLocal(e.pressPosition);
  contentStart_ = ContentPosition();
  velocity_ = {0, 0};
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  // The target is measured from the drag's start, not added up per event, so distance lost at a
  // clamped edge does not shift the content against the finger later.
  glm::vec2 target = contentStart_ + (ViewLocal(e.position) - pointerStart_);
  glm::vec2 delta = target - ContentPosition();
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  delta += CalculateOffset(delta);
  MoveContent(delta);
  NotifyIfChanged();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content || dragging_ || !CanvasGroup::AllowsInteraction(gameObject())) return;
  const glm::vec2 d = e.scrollDelta;
  // Content moves the other way from the view: turning the wheel down (or swiping right)
  // brings what lies below (or to the right) into view.
  glm::vec2 move(0.0f);
  if (horizontal && !vertical) {
    // One notch down (d.y = -1) gives -1, or -120 at the default sensitivity, which moves the
    // content left.
    move.x = d.y - d.x;
  } else {
    if (horizontal) move.x = -d.x;
    if (vertical) move.y = -d.y;
  }
  move *= scrollSensitivity;
  if (move == glm::vec2(0.0f)) return;
  move += CalculateOffset(move);
  velocity_ = {0, 0};
  MoveContent(move);
  NotifyIfChanged();
}

void ScrollRect::OnEnable() {
  LinkScrollbars();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
  UnlinkScrollbars();
}

void ScrollRect::LinkScrollbars() {
  // This runs every layout phase, so a bar reassigned in the fields is picked up there. Unlinking
  // clears both sides, and the checks below then subscribe each bar just once.
  if (linkedH_ != horizontalScrollbar || linkedV_ != verticalScrollbar) UnlinkScrollbars();
  if (Scrollbar* h = horizontalScrollbar.get(); h && !linkedH_) {
    linkedH_ = h;
    linkH_ = h->onValueChanged.Add([this](float v) { SetHorizontalNormalizedPosition(v); });
  }
  if (Scrollbar* v = verticalScrollbar.get(); v && !linkedV_) {
    linkedV_ = v;
    linkV_ = v->onValueChanged.Add([this](float val) { SetVerticalNormalizedPosition(val); });
  }
}

void ScrollRect::UnlinkScrollbars() {
  // The linked references name the bars actually subscribed to, which may no longer be the ones in
  // the fields.
  if (Scrollbar* h = linkedH_.get()) h->onValueChanged.Remove(linkH_);
  if (Scrollbar* v = linkedV_.get()) v->onValueChanged.Remove(linkV_);
  linkedH_ = nullptr;
  linkedV_ = nullptr;
}

}  // namespace eng
