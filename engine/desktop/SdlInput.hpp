// SdlInput: SDL's mouse, touch and keyboard events -> the engine's input of the frame.
//
// - The left mouse button and one finger at a time are the pointer: press -> Down,
//   movement while pressed -> Move, release -> Up. Mouse events that SDL synthesises from
//   touches are ignored (the finger events already count), as are further fingers while
//   one is down.
// - The mouse wheel and touchpad two-finger swipes -> scroll events at the mouse position
//   (fractional notches, y > 0 = away from the user), whether or not a button is held.
// - Positions are mapped from window coordinates to drawable pixels (HiDPI windows have
//   more pixels than points), then into the letterboxed game screen with the origin at the
//   LOWER left. Points in the letterbox bars lie outside the screen and so hit nothing.
// - Escape (and the Android back key) down -> PressBack, up -> ReleaseBack; the engine acts
//   on the release. Key repeats are ignored.
// - Other keys the game knows (letters, digits, Tab, Return, Space, arrows, F1..F12...) go
//   down as key presses with the modifiers held (Ctrl, Shift, Alt, the system key); the
//   system's repeats of a held key come as presses marked repeat.
// - Closing the window (SDL_QUIT) -> Engine::Quit.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/Letterbox.hpp"

union SDL_Event;

namespace eng {

class Engine;

class SdlInput {
 public:
  // Window size in points, drawable size in pixels, and the game's viewport in the drawable.
  void SetGeometry(int windowW, int windowH, int drawableW, int drawableH, const Viewport& viewport);

  // Feeds one event to the engine's input; returns true if it was an input event it used.
  bool Handle(const SDL_Event& event, Engine& engine);

  // A window point (points, top-left origin) -> game screen pixels (lower-left origin).
  glm::vec2 WindowToScreen(glm::vec2 windowPoint) const;

  bool pointerHeld() const { return held_ != Holder::None; }

 private:
  enum class Holder { None, Mouse, Finger };
  void Pointer(Engine& engine, int type, glm::vec2 windowPoint);

  int windowW_ = 1, windowH_ = 1, drawableW_ = 1, drawableH_ = 1;
  Viewport viewport_{0, 0, 1, 1};
  Holder held_ = Holder::None;
  int64_t finger_ = 0;
};

}  // namespace eng
