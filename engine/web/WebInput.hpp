// WebInput: the page's pointer, wheel and key events -> the engine's input of the next frame.
//
// - web/lib/input.js listens on the canvas with Pointer Events: the mouse's main button and the
//   first finger (the primary pointer) are the pointer: press -> Down, movement while pressed ->
//   Move, release or cancel -> Up; other fingers are ignored. Positions are in the canvas's
//   device pixels, top-left origin, and become game screen pixels with the origin at the LOWER
//   left here.
// - The wheel -> scroll events at the pointer (notches, y > 0 = away from the user).
// - Escape, and the browser's back button (the page keeps a history entry for it), press and
//   release the back key; the engine acts on the release, one frame after the press.
// - The keys of keyboard play (Tab, arrows, Enter, Space, letters and digits, F1..F12) go
//   down as key presses with their modifiers; the browser keeps F11 (its own fullscreen), the
//   Alt and system-key chords and every Ctrl chord but undo and redo (a page cannot quit).
// Events arrive between frames and wait here until Drain, at the start of the next frame.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Input.hpp"

namespace eng {

class Engine;

class WebInput {
 public:
  WebInput();
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // The game screen's height in pixels (the canvas's), for turning rows upside down.
  void SetScreenHeight(int height) { screenHeight_ = height; }
  // Hands the events that arrived since the last call to the engine's input.
  void Drain(Engine& engine);

  // Called by the page's glue (web/lib/input.js, through the exported functions in WebInput.cpp).
  void Pointer(PointerEvent::Type type, glm::vec2 canvasPixel);
  void Scroll(glm::vec2 canvasPixel, glm::vec2 notches);
  void Back(bool down);
  void KeyDown(KeyPress press);

 private:
  struct Event {
    enum class Kind { Pointer, Scroll, BackDown, BackUp, Key } kind;
    PointerEvent::Type type = PointerEvent::Type::Down;
    glm::vec2 position{0.0f}, delta{0.0f};
    KeyPress key;
  };
  glm::vec2 ToScreen(glm::vec2 canvasPixel) const;

  std::vector<Event> events_;
  int screenHeight_ = 1;
  bool pointerDown_ = false;
};

}  // namespace eng
