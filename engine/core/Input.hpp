// Input of one frame: pointer presses (mouse or touch, in screen pixels with the origin at
// the lower left), scroll-wheel and touchpad-swipe movement, and the back key. The backend feeds it before
// each frame; it is cleared at the end of the frame.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace eng {

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type;
  glm::vec2 position;  // screen pixels, origin lower left
};

// One turn of the wheel or one touchpad swipe step over a screen point. delta is in wheel
// notches (fractions for touchpads): x > 0 to the right, y > 0 away from the user (up).
struct ScrollEvent {
  glm::vec2 position;  // screen pixels, origin lower left
  glm::vec2 delta;
};

class Input {
 public:
  void PushPointer(PointerEvent::Type type, glm::vec2 position);
  void PushScroll(glm::vec2 position, glm::vec2 delta) { scrolls_.push_back({position, delta}); }
  void PressBack() { backHeld_ = true, backDown_ = true; }
  void ReleaseBack() {
    if (backHeld_) backUp_ = true;
    backHeld_ = false;
  }

  const std::vector<PointerEvent>& pointerEvents() const { return events_; }
  const std::vector<ScrollEvent>& scrollEvents() const { return scrolls_; }
  glm::vec2 pointerPosition() const { return position_; }
  bool pointerHeld() const { return held_; }
  // The back key went down / came up during this frame (it acts on release).
  bool backKeyDown() const { return backDown_; }
  bool backKeyUp() const { return backUp_; }
  bool backKeyHeld() const { return backHeld_; }
  // Something drawn over the game (a full-screen ad) took this frame's back key: nothing after
  // this call sees it go down or up.
  void ConsumeBack() { backDown_ = backUp_ = false; }

  void EndFrame();

 private:
  std::vector<PointerEvent> events_;
  std::vector<ScrollEvent> scrolls_;
  glm::vec2 position_{0.0f};
  bool held_ = false;
  bool backHeld_ = false, backDown_ = false, backUp_ = false;
};

}  // namespace eng
