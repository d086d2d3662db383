// Tap handlers: mixin interfaces any component can implement to receive pointer events.
// The event system hands an event to the nearest object, from the widget under the finger
// up through its ancestors, that has an enabled component implementing the handler.
//   PointerDownHandler   the finger went down on this object (or a child without a handler)
//   PointerUpHandler     the finger that went down here came up (anywhere), or a drag took it over
//   PointerClickHandler  down and up both landed on this receiver, with no drag in between
//   BeginDrag/Drag/EndDragHandler  the finger moved beyond the drag threshold after going down
//                        here; a drag cancels the click
//   ScrollHandler        the mouse wheel turned (or a touchpad was swiped) over this object
// World sprites (sprite renderers) take the same events when no UI widget is under the point.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.hpp"

namespace eng {

class GameObject;

struct PointerEventData {
  glm::vec2 position{0.0f};               // screen pixels, origin lower left
  glm::vec2 pressPosition{0.0f};          // where the finger went down
  glm::vec2 delta{0.0f};                  // movement since the last event
  Ref<GameObject> pointerPress;           // the receiver of the press (down or click handler)
  Ref<GameObject> pointerCurrentRaycast;  // what is under the finger now
  bool dragging = false;
  glm::vec2 scrollDelta{0.0f};  // scroll events: wheel notches, x right, y up (away from the user)
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace eng
