/*
 * Turns key presses into a focus that moves between UI controls and into taps on them. The work is
 * split over two phases: input handling changes the focus, the cross-hair or the pressed control,
 * and the late step checks that the focus still holds and draws the ring around it. An index is
 * only good for the control list collected last, so the key handlers collect afresh before they
 * pick one. The cross-hair exists only while the focus is on an aim target with a visible part,
 * and its presence decides whether arrows move it or the focus.
 */
#include "engine/ui/FocusNavigator.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace eng {

namespace {

// The marker is a mixin and not a component type, so it is found by casting each component. A
// disabled marker does not count, and the control then behaves like a plain one.
bool IsAimTarget(const GameObject& g) {
  for (auto& c : g.components())
    if (dynamic_cast<const KeyboardAimTarget*>(c.get()) && c->enabled()) return true;
  return false;
}

// Rectangles that merely touch give nothing: spans 0..100 and 100..200 have lo = hi = 100. A
// returned rectangle therefore has a positive width and height.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  const glm::vec2 lo = glm::max(a.min(), b.min()), hi = glm::min(a.max(), b.max());
  if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

// Both callbacks capture this, so the object must stay where it is until the destructor has
// removed them.
FocusNavigator::FocusNavigator(Engine& engine) : engine_(engine), ring_(engine) {
  inputId_ = engine_.AddSystem(FramePhase::Input, [this] { ProcessFrame(); });
  lateId_ = engine_.AddSystem(FramePhase::Late, [this] { Track(); });
}

FocusNavigator::~FocusNavigator() {
  engine_.RemoveSystem(inputId_);
  engine_.RemoveSystem(lateId_);
}

// Pointer input is looked at before the keys, so a key in the same frame as a press counts as a
// first key again and brings the ring back.
void FocusNavigator::ProcessFrame() {
  Input& input = engine_.input();
  for (const PointerEvent& e : input.pointerEvents())
    if (e.type == PointerEvent::Type::Down) active_ = false;
  if (!input.scrollEvents().empty()) active_ = false;
  const auto keys = input.keyPresses();
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i].key != Key::None && HandleKey(keys[i])) input.ConsumeKey(i);
  if (!active_) ring_.Hide();
}

bool FocusNavigator::HandleKey(const KeyPress& k) {
  const unsigned others = k.mods & ~unsigned(kModShift);
  if (others != kModNone) return false;  // Ctrl+..., Alt+...: shortcuts, not navigation
  const bool shift = (k.mods & kModShift) != 0;
  const bool press = k.key == Key::Return || k.key == Key::KeypadEnter || k.key == Key::Space;
  const bool arrow = k.key == Key::Left || k.key == Key::Right || k.key == Key::Up || k.key == Key::Down;
  if (!press && !arrow && k.key != Key::Tab) return false;
  // Shift with a press key is left for others to read. Shift with an arrow is consumed, but once
  // the ring is active it moves nothing.
  if (press && shift) return false;
  if (!active_) {
    // The first key shows where the focus is; it neither moves nor presses.
    active_ = true;
    Refresh();
    return true;
  }
  if (k.key == Key::Tab) {
    Move(shift ? -1 : 1);
  } else if (press) {
    // A held key taps once; its repeats are still consumed.
    if (!k.repeat) Press();
  } else if (!shift) {
    const glm::vec2 dir = k.key == Key::Left    ? glm::vec2(-1, 0)
                          : k.key == Key::Right ? glm::vec2(1, 0)
                          : k.key == Key::Up    ? glm::vec2(0, 1)
                                                : glm::vec2(0, -1);
    if (aim_) {
      MoveAim(dir);
    } else {
      controls_ = CollectFocusControls(engine_, ring_.root());
      GameObject* cur = focused_.get();
      auto it = std::find_if(controls_.begin(), controls_.end(), [cur](auto& c) { return c.object == cur; });
      if (it == controls_.end()) {
        // The old focus is no longer a control, so there is no place to measure a direction from
        // and the first control takes over.
        if (!controls_.empty()) Focus(0);
      } else {
        const FocusDirection d = dir.x < 0   ? FocusDirection::Left
                                 : dir.x > 0 ? FocusDirection::Right
                                 : dir.y > 0 ? FocusDirection::Up
                                             : FocusDirection::Down;
        // The result is an index into the list collected above, which must not be rebuilt before
        // Focus uses it. With no control that way, the focus stays.
        if (auto next = NearestInDirection(controls_, it->screenRect, d)) Focus(*next);
      }
    }
  }
  return true;
}

// Keeps the focus if its object is still a control, otherwise hands it to the first one. With no
// controls at all, focus and cross-hair both end up empty.
void FocusNavigator::Refresh() {
  controls_ = CollectFocusControls(engine_, ring_.root());
  GameObject* cur = focused_.get();
  auto it = std::find_if(controls_.begin(), controls_.end(), [cur](auto& c) { return c.object == cur; });
  if (it != controls_.end()) {
    // The focus stays the same here; Focus is called only to give an aim target the cross-hair it
    // lacks.
    if (IsAimTarget(*cur) && !aim_) Focus(size_t(it - controls_.begin()));
    return;
  }
  focused_ = nullptr;
  aim_.reset();
  if (!controls_.empty()) Focus(0);
}

// The index must lie inside controls_, as it is not checked. Focusing the same object again keeps
// the cross-hair where it is.
void FocusNavigator::Focus(size_t index) {
  GameObject* g = controls_[index].object;
  const bool changed = focused_.get() != g;
  focused_ = g;
  // No tap point means a tap cannot reach the control now. This comes before the cross-hair is
  // placed, so that AimArea measures after any scrolling.
  if (!controls_[index].tapPoint) ScrollIntoView(*g);
  if (changed || !aim_) aim_.reset();
  if (IsAimTarget(*g) && !aim_) {
    if (auto area = AimArea()) aim_ = area->center();
  }
}

void FocusNavigator::Move(int step) {
  controls_ = CollectFocusControls(engine_, ring_.root());
  if (controls_.empty()) {
    focused_ = nullptr;
    aim_.reset();
    return;
  }
  GameObject* cur = focused_.get();
  auto it = std::find_if(controls_.begin(), controls_.end(), [cur](auto& c) { return c.object == cur; });
  const long n = long(controls_.size());
  // Adding n keeps the remainder from going negative: with 5 controls, -1 from index 0 gives (0 -
  // 1 + 5) % 5 = 4. If the focus was lost, forward starts at the first control and backward at the
  // last.
  long next = it == controls_.end() ? (step > 0 ? 0 : n - 1) : (long(it - controls_.begin()) + step + n) % n;
  // Cleared even if the step lands on the same control, as with a single one, so Tab puts the
  // cross-hair back in the centre.
  aim_.reset();
  Focus(size_t(next));
}

// Starts from the control's rectangle on the screen and cuts it by the view of each enabled scroll
// view among its ancestors. Empty as soon as nothing is left to see.
std::optional<Rect> FocusNavigator::AimArea() const {
  GameObject* g = focused_.get();
  if (!g) return std::nullopt;
  const ScreenInfo& s = engine_.screen();
  std::optional<Rect> area = Intersect(ScreenRectOf(*g), {0, 0, float(s.width), float(s.height)});
  for (GameObject* p = g->parent(); p && area; p = p->parent())
    for (ScrollRect* sr : p->GetComponents<ScrollRect>())
      if (sr->enabled() && area)
        area = Intersect(*area, ScreenRectOf(sr->viewport ? *sr->viewport.get() : *p));
  return area;
}

void FocusNavigator::MoveAim(glm::vec2 direction) {
  const auto area = AimArea();
  if (!area || !aim_) return;
  // Sixteen steps across the picture's longer side: a spot is never more than a few presses away.
  const float step = std::max(area->width, area->height) / 16.0f;
  // The step is the same on both axes: an area of 800 by 480 gives 50 pixels. The clamp stops the
  // cross-hair at the edges.
  aim_ = glm::clamp(*aim_ + direction * step, area->min(), area->max());
}

void FocusNavigator::Press() {
  GameObject* g = focused_.get();
  if (!g) return;
  if (!aim_) {
    // A press that cannot reach the control scrolls it into view instead, so that a later one may.
    if (!PressControl(*g)) ScrollIntoView(*g);
    return;
  }
  if (EventSystem* events = engine_.FindService<EventSystem>()) {
    // The tap goes straight to the event system and not through the input's event list, where a
    // press would hide the ring.
    events->HandlePointer({PointerEvent::Type::Down, *aim_});
    events->HandlePointer({PointerEvent::Type::Up, *aim_});
  }
}

bool FocusNavigator::PressControl(GameObject& control) {
  EventSystem* events = engine_.FindService<EventSystem>();
  // Asked anew instead of looked up in controls_, since any object may be passed in and the list
  // dates from an earlier key. The focus does not change.
  const auto c = FocusControlOf(engine_, control);
  if (!events || !c || !c->tapPoint) return false;
  // A finger's tap, down and up on the spot: the control reacts as it does to a finger.
  events->HandlePointer({PointerEvent::Type::Down, *c->tapPoint});
  events->HandlePointer({PointerEvent::Type::Up, *c->tapPoint});
  return true;
}

// Measures the control again on each run, so the ring follows one that moves or scrolls without a
// key.
void FocusNavigator::Track() {
  if (!active_) {
    ring_.Hide();
    return;
  }
  GameObject* g = focused_.get();
  if (!g || !FocusControlOf(engine_, *g)) {
    Refresh();
    g = focused_.get();
  }
  // The navigator stays active with nothing to focus, so the next run tries Refresh again and the
  // ring returns once a control appears.
  if (!g) {
    ring_.Hide();
    return;
  }
  if (aim_) {
    // The visible part can shrink or move between keys, so the cross-hair is pulled back inside
    // it, or dropped if nothing is visible.
    if (auto area = AimArea())
      aim_ = glm::clamp(*aim_, area->min(), area->max());
    else
      aim_.reset();
  }
  Rect r = ScreenRectOf(*g);
  // A zoomed picture is larger than its window: the ring frames the part that is seen.
  if (aim_)
    if (auto area = AimArea()) r = *area;
  ring_.Show(r, aim_);
}

}  // namespace eng
