// EventSystem: routes the pointer to tap handlers (see PointerHandlers.hpp), in the input
// phase of every frame. One per engine: engine.Service<EventSystem>() (UiSystem::Install).
//
// Hit test: the canvases are walked in draw order, each subtree parents first and children
// in sibling order; every shown Graphic with raycastTarget whose rectangle holds the point is
// a hit and the last hit wins (it is drawn on top). Transparency does not matter; hidden
// objects, subtrees of fade groups that do not block raycasts and parts outside a RectMask
// take none. Without a UI hit the world sprites are tested, topmost first, through the main
// camera. The receiver of an event is the nearest object, from the hit up through its
// parents, with an enabled component implementing the handler; every such component of that
// object gets the event.
//
// Down: down handlers get it; the press belongs to that receiver (or else to the click
// receiver). Move beyond dragThreshold pixels: the drag receiver begins dragging and, if it is
// not the press receiver, the press is cancelled (it gets an up event and no click).
// Up: the press receiver gets up; if the click receiver under the release point is the press
// receiver, it gets the click; a drag ends.
// Scroll: the scroll receiver under the point gets it; a press in progress is not disturbed.
//
// Scene changes: a press never carries from one scene into the next. A press still held when
// a scene loads is cancelled (its receiver gets up, no click) and the rest of it is ignored
// until the finger comes up. Presses that begin in the first kStaleFrames frames after a
// change of scene (any load but the first) are ignored the same way: their events were gathered while the old
// scene was still on screen (during the load and the new scene's first frame), so the player aimed them at
// the old picture; a fast second tap on a menu button must not tap whatever lies there in the new scene.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace eng {

class Engine;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  float dragThreshold = 10.0f;  // pixels
  static constexpr int kStaleFrames = 2;

  // What a tap at the screen point would hit (UI first, then world sprites), or none.
  GameObject* Raycast(glm::vec2 screen) const;
  GameObject* RaycastUi(glm::vec2 screen) const;
  GameObject* RaycastWorld(glm::vec2 screen) const;

  // Handles one pointer event now (the input phase calls this for each event of the frame).
  void HandlePointer(const PointerEvent& e);
  void HandleScroll(const ScrollEvent& e);
  // Cancels a press in progress and ignores presses for the next kStaleFrames input phases
  // (called when a scene has loaded).
  void OnSceneChanged();
  // The press in progress is being ignored (see Scene changes above).
  bool ignoringPress() const { return ignoring_; }
  bool pointerDown() const { return down_; }
  bool dragging() const { return data_.dragging; }
  GameObject* pressReceiver() const { return data_.pointerPress.get(); }

 private:
  void ProcessFrame();
  void Down(glm::vec2 p);
  void Move(glm::vec2 p);
  void Up(glm::vec2 p);

  void CancelPress();

  Engine& engine_;
  int systemId_ = 0;
  int sceneListener_ = 0;
  int staleFrames_ = 0;
  bool sawScene_ = false;
  bool ignoring_ = false;
  bool down_ = false;
  PointerEventData data_;
  Ref<GameObject> drag_;
  bool eligibleForClick_ = false;
};

// The nearest object from `g` up through its parents with an enabled component that
// implements H, or none.
template <class H>
GameObject* FindHandlerReceiver(GameObject* g) {
  for (; g; g = g->parent()) {
    if (!g->activeInHierarchy() || g->IsDestroyPending()) continue;
    for (auto& c : g->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyPending()) return g;
  }
  return nullptr;
}

}  // namespace eng
