/*
 * Finds the widgets keyboard focus can rest on, orders them, picks the next one in a direction and
 * scrolls a chosen one into view. CollectFocusControls walks the canvases and gives each object it
 * reaches to Examine, which runs the plain state checks before the costlier hit tests;
 * FocusControlOf puts a single object through the same test. Whether a tap would land is asked of
 * the EventSystem, so without that service there are no controls. Nothing is cached, and the
 * results hold plain object pointers, so collect them afresh after the scene changes.
 */
#include "engine/ui/FocusControls.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace eng {

namespace {

// Below this drawn alpha a widget is not seen (a spot waiting to be found, a control fading in).
constexpr float kVisibleAlpha = 0.05f;

// Says nothing about whether the object is active; Examine and Walk test that themselves.
bool Running(const Component& c) {
  return c.enabled() && !c.IsDestroyPending();
}

bool TakesClicks(const GameObject& g) {
  bool clicks = false;
  for (auto& c : g.components()) {
    if (!Running(*c)) continue;
    // The skip mark wins wherever it stands among the components, which is why the loop does not
    // stop at the first click handler.
    if (dynamic_cast<const KeyboardSkipped*>(c.get())) return false;
    clicks = clicks || dynamic_cast<const PointerClickHandler*>(c.get());
  }
  return clicks;
}

// The product of the fade groups' alphas from `g` up.
float GroupAlpha(const GameObject& g) {
  float a = 1.0f;
  for (const GameObject* p = &g; p; p = p->parent()) {
    bool stop = false;
    for (CanvasGroup* cg : p->GetComponents<CanvasGroup>()) {
      if (!Running(*cg)) continue;
      // Clamped so that a group above 1 cannot make up for a faint one. Groups of 0.5 and 0.08
      // give 0.04, which is below kVisibleAlpha.
      a *= std::clamp(cg->alpha, 0.0f, 1.0f);
      // The group that ignores its parents still counts, as do the others on its object; only the
      // objects above are left out.
      stop = stop || cg->ignoreParentGroups;
    }
    if (stop) break;
  }
  return a;
}

// An object without a Graphic is judged by its groups alone, since its looks may come from its
// children. Otherwise the factors multiply: colour 0.5, tint 0.2 and group 0.4 give 0.04, not
// visible.
bool Visible(const GameObject& g) {
  const float group = GroupAlpha(g);
  if (group < kVisibleAlpha) return false;
  const Graphic* gr = g.GetComponent<Graphic>();
  if (!gr) return true;
  return gr->color.a * gr->stateTint.a * group >= kVisibleAlpha;
}

// A click handler that is no Button has only the fade groups to satisfy.
bool Interactable(const GameObject& g) {
  if (!CanvasGroup::AllowsInteraction(g)) return false;
  for (Button* b : g.GetComponents<Button>())
    if (Running(*b) && !b->IsInteractable()) return false;
  return true;
}

bool IsWithin(const GameObject* g, const GameObject& ancestor) {
  for (; g; g = g->parent())
    if (g == &ancestor) return true;
  return false;
}

// Would a tap at `p` click `g`? The same rule as the event system's: the press goes to the
// nearest down handler (else click handler) from the hit up, and the click to the nearest
// click handler, which must be that same object.
bool TapClicks(const EventSystem& events, const GameObject& g, glm::vec2 p) {
  GameObject* hit = events.RaycastUi(p);
  if (!hit) return false;
  GameObject* click = FindHandlerReceiver<PointerClickHandler>(hit);
  GameObject* down = FindHandlerReceiver<PointerDownHandler>(hit);
  return click == &g && (!down || down == &g);
}

std::optional<glm::vec2> FindTapPoint(const EventSystem& events, const GameObject& g, const Rect& r) {
  // The centre first, then points around it: a badge or a child control may cover the middle.
  static constexpr glm::vec2 kSamples[] = {{0.5f, 0.5f}, {0.3f, 0.3f},  {0.7f, 0.3f}, {0.3f, 0.7f},
                                           {0.7f, 0.7f}, {0.5f, 0.15f}, {0.5f, 0.85f}};
  for (glm::vec2 s : kSamples) {
    // The samples are fractions of the rectangle: with its corner at (100, 200) and a size of
    // (200, 80), the sample (0.3, 0.7) is the point (160, 256).
    const glm::vec2 p = r.min() + s * r.size();
    if (TapClicks(events, g, p)) return p;
  }
  return std::nullopt;
}

// Starts at the parent, so a scroll view on `g` itself is not found; ScrollIntoView relies on this
// to climb from view to view. Views without content are passed over because there is nothing to
// move.
ScrollRect* EnclosingScrollView(const GameObject& g) {
  for (const GameObject* p = g.parent(); p; p = p->parent())
    for (ScrollRect* sr : p->GetComponents<ScrollRect>())
      if (Running(*sr) && sr->content) return sr;
  return nullptr;
}

GameObject& ViewportOf(ScrollRect& sr) {
  return sr.viewport ? *sr.viewport.get() : sr.gameObject();
}

// Half a pixel of tolerance keeps rounding from putting a control flush with the edge outside:
// against an edge at 100, 99.6 is still inside and 99.4 is not.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
         inner.x + inner.width <= outer.x + outer.width + 0.5f &&
         inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// A control scrolled out of its view's window can be focused while the view can be tapped.
bool ReachableByScrolling(const EventSystem& events, const GameObject& g, const Rect& r) {
  ScrollRect* sr = EnclosingScrollView(g);
  if (!sr) return false;
  const Rect view = ScreenRectOf(ViewportOf(*sr));
  if (Inside(r, view)) return false;  // in view yet not tappable: covered by something else
  // The hit may be any object inside the view. If a panel covers the view's centre, the hit lies
  // elsewhere and the control is dropped.
  return IsWithin(events.RaycastUi(view.center()), sr->gameObject());
}

std::optional<FocusControl> Examine(Engine& engine, const EventSystem& events, GameObject& g) {
  if (!g.activeInHierarchy() || g.IsDestroyPending() || !TakesClicks(g)) return std::nullopt;
  if (!Interactable(g) || !Visible(g)) return std::nullopt;
  FocusControl c{&g, ScreenRectOf(g), std::nullopt};
  // Also drops objects without a rectangle, for which ScreenRectOf gives a size of zero.
  if (c.screenRect.width < 1.0f || c.screenRect.height < 1.0f) return std::nullopt;
  // On a 1080 by 1920 screen the next test drops what is at least 1026 wide and also 1728 high; a
  // banner across the full width stays a control.
  const ScreenInfo& s = engine.screen();
  // A backdrop that takes taps over the whole screen is no control one would move to.
  if (c.screenRect.width >= 0.95f * float(s.width) && c.screenRect.height >= 0.9f * float(s.height))
    return std::nullopt;
  c.tapPoint = FindTapPoint(events, g, c.screenRect);
  if (c.tapPoint) {
    const glm::vec2 p = *c.tapPoint;
    // The hit test does not know the screen's edges and can succeed beyond them, where no finger
    // reaches. Without the point the control can still count through its scroll view.
    if (p.x < 0 || p.y < 0 || p.x > float(s.width) || p.y > float(s.height)) c.tapPoint.reset();
  }
  if (c.tapPoint || ReachableByScrolling(events, g, c.screenRect)) return c;
  return std::nullopt;
}

void Walk(Engine& engine, const EventSystem& events, GameObject& g, const GameObject* skip,
          std::vector<FocusControl>& out) {
  if (&g == skip || !g.activeInHierarchy() || g.IsDestroyPending()) return;
  // Matches the event system's walk: nothing in such a subtree can be hit, so it is not searched.
  for (CanvasGroup* cg : g.GetComponents<CanvasGroup>())
    if (Running(*cg) && !cg->blocksRaycasts) return;
  if (auto c = Examine(engine, events, g)) out.push_back(*c);
  auto children = g.children();
  for (auto& ch : children) Walk(engine, events, *ch, skip, out);
}

}  // namespace

Rect ScreenRectOf(const GameObject& object) {
  if (!object.transform().isRect()) {
    const glm::vec3 p = object.transform().position();
    return {p.x, p.y, 0, 0};
  }
  return object.transform().worldRect();
}

std::vector<FocusControl> CollectFocusControls(Engine& engine, const GameObject* skip) {
  std::vector<FocusControl> out;
  const EventSystem* events = engine.FindService<EventSystem>();
  if (!events) return out;
  for (const ScreenRoot& sr : CollectScreenRoots(engine)) {
    // The canvas has to be fitted before Walk reads rectangles, since only then are world units
    // screen pixels.
    sr.root->PrepareScreenSpace();
    Walk(engine, *events, *sr.object, skip, out);
  }
  SortReadingOrder(out);
  return out;
}

std::optional<FocusControl> FocusControlOf(Engine& engine, GameObject& object) {
  const EventSystem* events = engine.FindService<EventSystem>();
  if (!events) return std::nullopt;
  // Walk meets these groups on its way down; a lone object has to look for them above itself.
  for (const GameObject* p = &object; p; p = p->parent())
    for (CanvasGroup* cg : p->GetComponents<CanvasGroup>())
      if (Running(*cg) && !cg->blocksRaycasts) return std::nullopt;
  return Examine(engine, *events, object);
}

void SortReadingOrder(std::vector<FocusControl>& controls) {
  // Top edge first (y grows upwards), then rows.
  std::stable_sort(controls.begin(), controls.end(), [](const FocusControl& a, const FocusControl& b) {
    return a.screenRect.y + a.screenRect.height > b.screenRect.y + b.screenRect.height;
  });
  size_t rowStart = 0;
  while (rowStart < controls.size()) {
    // The first control alone sets the row's span; later ones do not widen it. If it covers y 100
    // to 150, a centre at 120 joins and one at 95 starts the next row. The reference is used only
    // until the sort below moves the elements.
    const Rect& first = controls[rowStart].screenRect;
    size_t rowEnd = rowStart + 1;
    while (rowEnd < controls.size()) {
      const float cy = controls[rowEnd].screenRect.center().y;
      if (cy < first.y || cy > first.y + first.height) break;
      ++rowEnd;
    }
    // Stable, so controls with the same left edge stay ordered from the top down.
    std::stable_sort(
        controls.begin() + long(rowStart), controls.begin() + long(rowEnd),
        [](const FocusControl& a, const FocusControl& b) { return a.screenRect.x < b.screenRect.x; });
    rowStart = rowEnd;
  }
}

std::optional<size_t> NearestInDirection(const std::vector<FocusControl>& controls, const Rect& from,
                                         FocusDirection direction) {
  const glm::vec2 dir = direction == FocusDirection::Left    ? glm::vec2(-1, 0)
                        : direction == FocusDirection::Right ? glm::vec2(1, 0)
                        : direction == FocusDirection::Up    ? glm::vec2(0, 1)
                                                             : glm::vec2(0, -1);
  const glm::vec2 c = from.center();
  std::optional<size_t> best;
  float bestScore = 0;
  for (size_t i = 0; i < controls.size(); ++i) {
    const glm::vec2 v = controls[i].screenRect.center() - c;
    const float along = glm::dot(v, dir);
    // Drops what lies behind or level with `from`, and `from` itself if it is in the list, as its
    // distance is 0.
    if (along < 1.0f) continue;
    // The sideways distance from the line through the centre. Going right, a control 300 ahead
    // scores 300, while one 200 ahead and 100 lower scores 200 + 250 = 450 and loses.
    const float across = std::abs(v.x * dir.y - v.y * dir.x);
    // Straight ahead wins over nearer but far to the side: the next card in the row, not the
    // one diagonally below.
    const float score = along + 2.5f * across;
    // On equal scores the earlier control stays, which in a sorted list is the first in reading
    // order.
    if (!best || score < bestScore) best = i, bestScore = score;
  }
  return best;
}

void ScrollIntoView(GameObject& object) {
  for (GameObject* g = &object; g;) {
    ScrollRect* sr = EnclosingScrollView(*g);
    if (!sr) return;
    const Rect view = ScreenRectOf(ViewportOf(*sr));
    // Read again for each view, because scrolling an inner one has moved the object.
    const Rect r = ScreenRectOf(object);
    glm::vec2 shift(0.0f);  // screen pixels the content moves by
    // Sets the smallest shift that brings the object in: for a window from 0 to 800 and an object
    // from 850 to 950 it is 800 - 950 = -150. An object larger than the window is lined up with
    // its left or bottom edge.
    auto axis = [&](int i, bool enabled) {
      if (!enabled) return;
      const float lo = i == 0 ? r.x : r.y, hi = lo + (i == 0 ? r.width : r.height);
      const float vlo = i == 0 ? view.x : view.y, vhi = vlo + (i == 0 ? view.width : view.height);
      if (hi - lo > vhi - vlo || lo < vlo)
        shift[i] = vlo - lo;
      else if (hi > vhi)
        shift[i] = vhi - hi;
    };
    axis(0, sr->horizontal);
    axis(1, sr->vertical);
    if (shift != glm::vec2(0.0f)) {
      Transform& content = sr->content->transform();
      const Transform* parent = content.parent();
      // The shift is in screen pixels but the anchored position is in the parent's units: at a
      // scale of 1.5, -150 pixels become -100 units. The x axis gives the scale for both
      // directions.
      const float scale = parent ? glm::length(glm::vec3(parent->localToWorldMatrix()[0])) : 1.0f;
      // A parent scaled to nothing would make the division below blow up, so that view is left
      // alone.
      if (scale > 1e-6f) {
        sr->StopMovement();
        content.SetAnchoredPosition(content.anchoredPosition() + shift / scale);
      }
    }
    // Goes on from the view's own object, so the next search starts above it and the loop ends
    // when no outer view is left.
    g = &sr->gameObject();
  }
}

}  // namespace eng
