/*
 * Draws the focus ring and cross-hair from sixteen plain coloured bars, grouped in fours under
 * holder objects on one canvas. The first Show builds them; later calls only move the same bars,
 * and Hide switches the root off without destroying anything. Positions are screen pixels
 * throughout, which works because the canvas has scale 1 and the holders cover it from its
 * lower-left corner.
 */
#include "engine/ui/FocusRing.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"

namespace eng {

namespace {

constexpr Color kDark{0x3b / 255.0f, 0x1f / 255.0f, 0x4a / 255.0f, 1};  // deep plum, no pure black
constexpr Color kBright{1.0f, 0.93f, 0.35f, 1};                         // warm yellow-white

// Child names of the ring's pieces: four dark bands, four bright lines, the cross-hair.
constexpr const char* kSides[] = {"Left", "Right", "Bottom", "Top"};

// With both anchors and the pivot at the lower-left corner, the position is the rectangle's corner
// and the size delta is its whole size.
void Place(GameObject& g, const Rect& r) {
  Transform& t = g.transform();
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0, 0});
  t.SetAnchoredPosition(r.min());
  t.SetSizeDelta(r.size());
}

// A holder covering its parent, so that its children's positions are those of the canvas.
GameObject* Holder(Engine& e, GameObject* parent, const char* name) {
  GameObject* g = e.CreateObject(name, parent);
  Transform& t = g->transform();
  t.MakeRect();
  t.SetAnchors({0, 0}, {1, 1});
  t.SetPivot({0, 0});
  t.SetAnchoredPosition({0, 0});
  t.SetSizeDelta({0, 0});
  return g;
}

GameObject* Bar(Engine& e, GameObject* parent, const std::string& name, Color c) {
  GameObject* g = e.CreateObject(name, parent);
  g->transform().MakeRect();
  auto* img = g->AddComponent<Image>();
  img->color = c;
  // The bars lie over controls, and a graphic takes taps by default, so this lets taps through to
  // what is beneath.
  img->raycastTarget = false;
  return g;
}

// Four bars framing `inner` from outside, `width` thick.
void Frame(GameObject& holder, const Rect& inner, float width) {
  // The order must match kSides, since bars are matched to pieces by child index. The side bars
  // take the corners, so no two pieces overlap: a 50 by 20 inner at (100, 100) with width 4 gives
  // a left bar of 4 by 28 at (96, 96) and a bottom bar of 50 by 4 at (100, 96).
  const Rect pieces[] = {
      {inner.x - width, inner.y - width, width, inner.height + 2 * width},
      {inner.x + inner.width, inner.y - width, width, inner.height + 2 * width},
      {inner.x, inner.y - width, inner.width, width},
      {inner.x, inner.y + inner.height, inner.width, width},
  };
  auto children = holder.children();
  for (size_t i = 0; i < 4 && i < children.size(); ++i) Place(*children[i], pieces[i]);
}

}  // namespace

// The root is kept across scene loads, so no scene change would remove it.
FocusRing::~FocusRing() {
  if (GameObject* g = root_.get()) Destroy(g);
}

float FocusRing::thickness() const {
  const ScreenInfo& s = engine_.screen();
  // The height term keeps wide screens from getting a thick band: 1080 by 1920 gives 1080 / 110,
  // rounded to 10, while 1920 by 1080 gives about 607 / 110, rounded to 6. It never goes below 3
  // pixels.
  return std::max(3.0f, std::round(float(std::min(s.width, s.height * 9 / 16)) / 110.0f));
}

void FocusRing::Build() {
  // Makes repeated calls cheap: Show calls this each time, and only an empty root_ leads to
  // building.
  if (root_) return;
  Engine& e = engine_;
  GameObject* root = e.CreateObject("FocusRing");
  root->transform().MakeRect();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->order = kSortingOrder;
  canvas->scaleFactor = 1.0f;  // canvas units are screen pixels
  canvas->inCaptures = false;
  e.DontDestroyOnLoad(root);
  root_ = root;
  for (const char* layer : {"Dark", "Bright"}) {
    GameObject* holder = Holder(e, root, layer);
    for (const char* side : kSides) Bar(e, holder, side, std::string(layer) == "Dark" ? kDark : kBright);
  }
  GameObject* aim = Holder(e, root, "Aim");
  for (const char* layer : {"Dark", "Bright"}) {
    GameObject* holder = Holder(e, aim, layer);
    for (const char* side : kSides) Bar(e, holder, side, std::string(layer) == "Dark" ? kDark : kBright);
  }
  // Kept apart from the root so that Show can switch the cross-hair on and off by itself.
  aim_ = aim;
}

void FocusRing::Show(const Rect& control, std::optional<glm::vec2> aim) {
  Build();
  GameObject* root = root_.get();
  if (!root) return;
  root->SetActive(true);
  const float t = thickness();
  const float gap = t * 0.5f;
  // The two frames meet without overlapping. With t = 10 and the control's left edge at 100, the
  // gap runs from 95 to 100, the bright line from 90 to 95 and the dark band from 80 to 90.
  const Rect bright{control.x - gap, control.y - gap, control.width + 2 * gap, control.height + 2 * gap};
  const Rect dark{bright.x - t * 0.5f, bright.y - t * 0.5f, bright.width + t, bright.height + t};
  if (GameObject* g = root->Find("Bright")) Frame(*g, bright, t * 0.5f);
  if (GameObject* g = root->Find("Dark")) Frame(*g, dark, t);
  if (GameObject* a = aim_.get()) {
    // Set on every call, so moving from an aim target to a plain control removes the cross-hair.
    a->SetActive(aim.has_value());
    if (aim) {
      // A small hollow square: the spot a press taps, with the picture seen through it.
      const float half = t * 4.0f;
      // With t = 10 the opening is 80 pixels square and centred on the aim point.
      const Rect hole{aim->x - half, aim->y - half, 2 * half, 2 * half};
      if (GameObject* g = a->Find("Bright")) Frame(*g, hole, t * 0.5f);
      if (GameObject* g = a->Find("Dark"))
        Frame(*g, {hole.x - t * 0.5f, hole.y - t * 0.5f, hole.width + t, hole.height + t}, t * 0.75f);
    }
  }
}

void FocusRing::Hide() {
  if (GameObject* g = root_.get()) g->SetActive(false);
}

// False before the first Show as well, when there is no root yet.
bool FocusRing::shown() const {
  const GameObject* g = root_.get();
  return g && g->activeSelf();
}

}  // namespace eng
