/*
 * Turns the frame's pointer and scroll events into handler calls on game objects. ProcessFrame
 * passes them to HandlePointer and HandleScroll; a press then runs through Down, Move and Up,
 * which share data_, drag_, down_ and eligibleForClick_ as the state of the one press in progress.
 * Receivers come from a raycast followed by a walk up the parents, and Execute calls them. Two
 * gates stand before that path: staleFrames_ turns a new press into an ignored one, and ignoring_
 * then swallows events up to and including the next Up.
 */
#include "engine/ui/EventSystem.hpp"

#include <functional>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"

namespace eng {

namespace {

template <class T>
bool HasRunning(const GameObject& g, const std::function<bool(const T&)>& pred) {
  for (auto& c : g.components())
    if (auto* t = dynamic_cast<const T*>(c.get()); t && c->enabled() && !c->IsDestroyPending() && pred(*t))
      return true;
  return false;
}

// Calls `fn` on every enabled component of `g` that implements H.
template <class H>
void Execute(GameObject* g, const std::function<void(H&)>& fn) {
  if (!g) return;
  // The targets are gathered before the first call, so a handler may change the object's
  // components without upsetting this loop. Each one is checked again just before its turn: a
  // component disabled by an earlier handler is not called.
  std::vector<Ref<Component>> targets;
  for (auto& c : g->components())
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (auto& r : targets) {
    Component* c = r.get();
    if (c && c->isActiveAndEnabled() && !c->IsDestroyPending()) fn(*dynamic_cast<H*>(c));
  }
}

// `hit` is overwritten as the walk goes on. An early return only skips this subtree and leaves a
// hit found before it, so what lies beneath a non-blocking group can still be tapped.
void RaycastTree(GameObject& g, glm::vec2 p, GameObject*& hit) {
  if (!g.activeInHierarchy() || g.IsDestroyPending()) return;
  if (HasRunning<CanvasGroup>(g, [](const CanvasGroup& cg) { return !cg.blocksRaycasts; })) return;
  if (HasRunning<RectMask>(g, [p](const RectMask& m) { return !m.ScreenRect().Contains(p); })) return;
  if (HasRunning<Graphic>(g, [p](const Graphic& gr) { return gr.raycastTarget && gr.Raycast(p); })) hit = &g;
  auto children = g.children();
  for (auto& ch : children) RaycastTree(*ch, p, hit);
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  systemId_ = engine_.AddSystem(FramePhase::Input, [this] { ProcessFrame(); });
  sceneListener_ = engine_.sceneLoaded.Add([this](int) { OnSceneChanged(); });
}

// Both callbacks hold `this`, so they have to be unregistered before the object goes away.
EventSystem::~EventSystem() {
  engine_.RemoveSystem(systemId_);
  engine_.sceneLoaded.Remove(sceneListener_);
}

GameObject* EventSystem::RaycastUi(glm::vec2 p) const {
  GameObject* hit = nullptr;
  // One `hit` runs through all the roots, so a later canvas overrides an earlier one.
  for (const ScreenRoot& sr : CollectScreenRoots(engine_)) {
    sr.root->PrepareScreenSpace();
    RaycastTree(*sr.object, p, hit);
  }
  return hit;
}

GameObject* EventSystem::RaycastWorld(glm::vec2 p) const {
  Camera* cam = Camera::main(engine_);
  if (!cam) return nullptr;
  const glm::vec2 world(cam->ScreenToWorldPoint({p, 0.0f}));
  auto list = CollectWorldRenderables(engine_);
  // Only sprites can be hit here; other renderables are passed over and do not shield what is
  // behind them.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (auto* sr = dynamic_cast<SpriteRenderer*>(*it); sr && sr->ContainsWorldPoint(world))
      return &sr->gameObject();
  return nullptr;
}

GameObject* EventSystem::Raycast(glm::vec2 p) const {
  if (GameObject* ui = RaycastUi(p)) return ui;
  return RaycastWorld(p);
}

void EventSystem::ProcessFrame() {
  const auto events = engine_.input().pointerEvents();
  for (const PointerEvent& e : events) HandlePointer(e);
  const auto scrolls = engine_.input().scrollEvents();
  for (const ScrollEvent& e : scrolls) HandleScroll(e);
  // Counted down after the events are handled: a value of 2 set before this phase drops presses in
  // this one and the next, and the third takes them again.
  if (staleFrames_ > 0) --staleFrames_;
}

void EventSystem::OnSceneChanged() {
  if (down_) {
    CancelPress();
    // CancelPress clears down_, so this flag has to remember that the finger is still on the
    // screen.
    ignoring_ = true;
  }
  // Before the first scene nothing was on screen that a press could have been aimed at.
  if (sawScene_) staleFrames_ = kStaleFrames;
  sawScene_ = true;
}

void EventSystem::CancelPress() {
  // Whatever of the old scene survived the load lets go; nothing is clicked.
  eligibleForClick_ = false;
  Execute<PointerUpHandler>(data_.pointerPress.get(), [this](PointerUpHandler& h) { h.OnPointerUp(data_); });
  if (data_.dragging) Execute<EndDragHandler>(drag_.get(), [this](EndDragHandler& h) { h.OnEndDrag(data_); });
  down_ = false;
  // Cleared only after the calls above, because the handlers are given data_ itself.
  data_ = PointerEventData{};
  drag_ = nullptr;
}

void EventSystem::HandleScroll(const ScrollEvent& e) {
  // Uses event data of its own, so data_ keeps describing the press in progress.
  PointerEventData data;
  data.position = data.pressPosition = e.position;
  data.scrollDelta = e.delta;
  GameObject* hit = Raycast(e.position);
  data.pointerCurrentRaycast = hit;
  Execute<ScrollHandler>(FindHandlerReceiver<ScrollHandler>(hit),
                         [&data](ScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::HandlePointer(const PointerEvent& e) {
  // Tested before the stale frames, so the Up that ends an ignored press gets through even during
  // them.
  if (ignoring_) {
    if (e.type == PointerEvent::Type::Up) ignoring_ = false;
    return;
  }
  if (staleFrames_ > 0 && e.type == PointerEvent::Type::Down) {
    if (down_) CancelPress();
    ignoring_ = true;
    return;
  }
  switch (e.type) {
    case PointerEvent::Type::Down:
      // A second Down without an Up: the old press is finished at its last known position, with
      // its up event and possibly a click, before the new one resets data_.
      if (down_) Up(data_.position);
      Down(e.position);
      break;
    case PointerEvent::Type::Move:
      if (down_) Move(e.position);
      break;
    case PointerEvent::Type::Up:
      if (down_) Up(e.position);
      break;
  }
}

void EventSystem::Down(glm::vec2 p) {
  data_ = PointerEventData{};
  data_.position = data_.pressPosition = p;
  down_ = true;
  eligibleForClick_ = true;
  GameObject* hit = Raycast(p);
  data_.pointerCurrentRaycast = hit;
  GameObject* downReceiver = FindHandlerReceiver<PointerDownHandler>(hit);
  // If a child has the down handler and its parent the click handler, the press belongs to the
  // child and the release clicks neither.
  data_.pointerPress = downReceiver ? downReceiver : FindHandlerReceiver<PointerClickHandler>(hit);
  drag_ = FindHandlerReceiver<DragHandler>(hit);
  Execute<PointerDownHandler>(downReceiver, [this](PointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(glm::vec2 p) {
  data_.delta = p - data_.position;
  data_.position = p;
  // The distance counts from the press position, the delta from the last event. Pressed at (100,
  // 100), moved to (106, 100) and then (108, 106), the pointer is 10 pixels away and the drag
  // begins, with a delta of (2, 6).
  if (!data_.dragging && drag_ && glm::length(p - data_.pressPosition) >= dragThreshold) {
    data_.dragging = true;
    Execute<BeginDragHandler>(drag_.get(), [this](BeginDragHandler& h) { h.OnBeginDrag(data_); });
    if (data_.pointerPress.get() != drag_.get()) {
      // The drag takes the finger over: the pressed widget lets go and will not be clicked.
      Execute<PointerUpHandler>(data_.pointerPress.get(),
                                [this](PointerUpHandler& h) { h.OnPointerUp(data_); });
      eligibleForClick_ = false;
      data_.pointerPress = nullptr;
    }
  }
  if (data_.dragging) Execute<DragHandler>(drag_.get(), [this](DragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Up(glm::vec2 p) {
  // A release at a new position counts as a last move, which may itself start a drag and so cancel
  // the click.
  if (p != data_.position) Move(p);
  // Cleared before the handlers below run: if one of them causes a scene load, OnSceneChanged
  // finds no press and does not wait for an Up that has already come.
  down_ = false;
  GameObject* press = data_.pointerPress.get();
  Execute<PointerUpHandler>(press, [this](PointerUpHandler& h) { h.OnPointerUp(data_); });
  // Tested after the up handlers, so a widget hidden by one of them is no longer clicked.
  GameObject* hit = Raycast(p);
  data_.pointerCurrentRaycast = hit;
  if (press && eligibleForClick_ && FindHandlerReceiver<PointerClickHandler>(hit) == press)
    Execute<PointerClickHandler>(press, [this](PointerClickHandler& h) { h.OnPointerClick(data_); });
  if (data_.dragging) Execute<EndDragHandler>(drag_.get(), [this](EndDragHandler& h) { h.OnEndDrag(data_); });
  data_.dragging = false;
  data_.pointerPress = nullptr;
  drag_ = nullptr;
  eligibleForClick_ = false;
}

}  // namespace eng
