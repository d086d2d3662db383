/*
 * Turns SDL events into pointer, scroll, key and back input for the engine. Handle sorts an event
 * by type, and positions pass through WindowToScreen, which uses the sizes last given to
 * SetGeometry, so stale sizes would put presses in the wrong place. Mouse and finger share one
 * holder: whichever presses first owns the pointer until its own release, and its moves and
 * release are matched against that holder.
 */
#include "engine/desktop/SdlInput.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace eng {

namespace {

bool IsBackKey(const SDL_KeyboardEvent& k) {
  return k.keysym.sym == SDLK_ESCAPE || k.keysym.sym == SDLK_AC_BACK;
}

// SDL's key code -> the engine's key; None for keys the game has no use for.
Key ToKey(SDL_Keycode sym) {
  // SDL's codes for letters and digits are their ASCII values, so the cast keeps the number:
  // SDLK_a is 97 and becomes Key(97). Key has to use the same values for this to hold.
  if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9)) return Key(int(sym));
  // Counts on from F1, so F5 is Key::F1 + 4. This needs the function keys to be consecutive in
  // Key, as they are in SDL.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return Key(int(Key::F1) + int(sym - SDLK_F1));
  switch (sym) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_KP_ENTER:
      return Key::KeypadEnter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    default:
      return Key::None;
  }
}

unsigned ToMods(Uint16 mod) {
  unsigned m = kModNone;
  // SDL's combined masks cover the left and the right key, so either side sets the one flag.
  if (mod & KMOD_CTRL) m |= kModCtrl;
  if (mod & KMOD_SHIFT) m |= kModShift;
  if (mod & KMOD_ALT) m |= kModAlt;
  if (mod & KMOD_GUI) m |= kModGui;
  return m;
}

}  // namespace

void SdlInput::SetGeometry(int windowW, int windowH, int drawableW, int drawableH, const Viewport& viewport) {
  // At least 1 each, so that WindowToScreen does not divide by zero when a size comes in as 0.
  windowW_ = std::max(windowW, 1);
  windowH_ = std::max(windowH, 1);
  drawableW_ = std::max(drawableW, 1);
  drawableH_ = std::max(drawableH, 1);
  viewport_ = viewport;
}

glm::vec2 SdlInput::WindowToScreen(glm::vec2 windowPoint) const {
  // In a window 540 points wide with 1080 pixels the scale is 2, so point 100 becomes pixel 200
  // before the viewport is applied.
  const glm::vec2 scale(float(drawableW_) / float(windowW_), float(drawableH_) / float(windowH_));
  return DrawableToScreen(viewport_, windowPoint * scale);
}

void SdlInput::Pointer(Engine& engine, int type, glm::vec2 windowPoint) {
  engine.input().PushPointer(static_cast<PointerEvent::Type>(type), WindowToScreen(windowPoint));
}

bool SdlInput::Handle(const SDL_Event& e, Engine& engine) {
  using T = PointerEvent::Type;
  // Mouse positions are whole points; the pointer is at the centre of the point's pixel.
  auto mousePoint = [](int x, int y) { return glm::vec2(float(x) + 0.5f, float(y) + 0.5f); };
  // SDL gives touches as fractions of the window: 0.5 across a window of 540 points is 270. In
  // points, they can take the same path as the mouse.
  auto fingerPoint = [this](float x, float y) { return glm::vec2(x * float(windowW_), y * float(windowH_)); };

  switch (e.type) {
    case SDL_QUIT:
      engine.Quit();
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      if (held_ != Holder::None) return false;
      held_ = Holder::Mouse;
      Pointer(engine, int(T::Down), mousePoint(e.button.x, e.button.y));
      return true;
    case SDL_MOUSEMOTION:
      // Movement without an accepted press is not passed on, so there is no hovering.
      if (e.motion.which == SDL_TOUCH_MOUSEID || held_ != Holder::Mouse) return false;
      Pointer(engine, int(T::Move), mousePoint(e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      // A press refused while a finger held the pointer has its release refused here too, so no Up
      // arrives without its Down.
      if (held_ != Holder::Mouse) return false;
      held_ = Holder::None;
      Pointer(engine, int(T::Up), mousePoint(e.button.x, e.button.y));
      return true;
    case SDL_FINGERDOWN:
      if (held_ != Holder::None) return false;
      held_ = Holder::Finger;
      finger_ = e.tfinger.fingerId;
      Pointer(engine, int(T::Down), fingerPoint(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      if (held_ != Holder::Finger || e.tfinger.fingerId != finger_) return false;
      Pointer(engine, int(T::Move), fingerPoint(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (held_ != Holder::Finger || e.tfinger.fingerId != finger_) return false;
      // A second finger still on the glass does not take over: its motion fails the holder check
      // until it is lifted and pressed again.
      held_ = Holder::None;
      Pointer(engine, int(T::Up), fingerPoint(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      // Precise values carry a touchpad's fractional swipes; a flipped wheel ("natural"
      // scrolling) reports the other way round.
      glm::vec2 delta(e.wheel.preciseX, e.wheel.preciseY);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      if (delta == glm::vec2(0.0f)) return false;
      engine.input().PushScroll(WindowToScreen(mousePoint(e.wheel.mouseX, e.wheel.mouseY)), delta);
      return true;
    }
    case SDL_KEYDOWN:
      // The back keys have no entry in ToKey and are told apart first. They need a press and a
      // release, while other keys are passed on as presses.
      if (!IsBackKey(e.key)) {
        const Key key = ToKey(e.key.keysym.sym);
        if (key == Key::None) return false;
        engine.input().PushKey({key, ToMods(e.key.keysym.mod), e.key.repeat != 0});
        return true;
      }
      if (e.key.repeat) return false;
      engine.input().PressBack();
      return true;
    case SDL_KEYUP:
      if (!IsBackKey(e.key)) return false;  // other keys act as they go down
      engine.input().ReleaseBack();
      return true;
    default:
      return false;
  }
}

}  // namespace eng
