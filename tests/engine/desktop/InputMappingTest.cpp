// Letterbox geometry (and the whole window's, for scenes that ask for it) and the mapping of SDL events to
// the engine's input.
#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.hpp"
#include "engine/desktop/SdlInput.hpp"
#include "engine/render/Letterbox.hpp"

namespace {

using eng::PointerEvent;
using eng::Viewport;

// The canvas is 9:16, and the side that is too long gets equal bars. For 960 x 960 the width is
// 960 * 9 / 16 = 540, which leaves (960 - 540) / 2 = 210 on the left. For 540 x 1200 the height is
// 960, which leaves 120 above.
TEST(FitViewport, KeepsTheCanvasShapeCentredInAnyWindow) {
  struct Row {
    int w, h;
    Viewport expected;
  };
  const Row rows[] = {
      {540, 960, {0, 0, 540, 960}},      // exactly the canvas shape
      {1080, 1920, {0, 0, 1080, 1920}},  //
      {960, 960, {210, 0, 540, 960}},    // too wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},   // too tall: bars top and bottom
      {541, 960, {0, 0, 540, 960}},      // one pixel over: rounding keeps the full height
      {0, 0, {0, 0, 1, 1}},              // minimised window: never an empty screen
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    EXPECT_EQ(eng::FitViewport(r.w, r.h), r.expected);
  }
  EXPECT_EQ(eng::FitViewport(800, 600, 0, 0), (Viewport{0, 0, 800, 600})) << "no aspect: whole area";
}

// The screen of a scene that asks for the whole window: all of a landscape window between the two
// aspects, bars beyond them, and the letterbox in any window that is not wider than tall.
TEST(FitScreen, FillsALandscapeWindowWithinItsAspectsAndKeepsTheLetterboxOtherwise) {
  // Narrowest and widest aspect, as width over height. At 2560 x 1080 the width is cut to 1080 * 2
  // = 2160, with bars of 200; at 1024 x 768 the height is cut to 1024 / 1.6 = 640, with bars of
  // 64.
  const eng::ScreenFill fill{1.6f, 2.0f};
  struct Row {
    int w, h;
    Viewport expected;
  };
  const Row rows[] = {
      {1280, 720, {0, 0, 1280, 720}},      // 16:9: the whole window
      {1920, 1080, {0, 0, 1920, 1080}},    //
      {1280, 800, {0, 0, 1280, 800}},      // 16:10, the narrowest
      {2000, 1000, {0, 0, 2000, 1000}},    // 2:1, the widest
      {2560, 1080, {200, 0, 2160, 1080}},  // wider: bars left and right at 2:1
      {1024, 768, {0, 64, 1024, 640}},     // narrower: bars above and below at 16:10
      {960, 960, {210, 0, 540, 960}},      // square: not wider than tall, the letterbox
      {540, 960, {0, 0, 540, 960}},        // portrait: the letterbox
      {600, 1300, {0, 116, 600, 1067}},    //
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    EXPECT_EQ(eng::FitScreen(r.w, r.h, fill), r.expected);
    EXPECT_EQ(eng::FitScreen(r.w, r.h, std::nullopt), eng::FitViewport(r.w, r.h)) << "no fill: the letterbox";
  }
  // Aspects that are no limit: the whole landscape window, however wide or narrow.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (eng::ScreenFill open :
       {eng::ScreenFill{0.0f, 0.0f}, eng::ScreenFill{nan, nan}, eng::ScreenFill{-1.0f, -2.0f}}) {
    // Zero, NaN and negative limits all leave this 3:1 window whole.
    EXPECT_EQ(eng::FitScreen(3000, 1000, open), (Viewport{0, 0, 3000, 1000}));
    // One pixel wider than tall already counts as landscape, so the letterbox does not apply.
    EXPECT_EQ(eng::FitScreen(1001, 1000, open), (Viewport{0, 0, 1001, 1000}));
  }
}

// Positions are in window points from the top left. Passing SDL_TOUCH_MOUSEID as which marks a
// mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// Unlike mouse events, SDL gives finger positions as fractions of the window, from 0 to 1.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Takes no modifiers; a test that needs them sets keysym.mod on the result. The function shares
// its name with the engine's enum, which is why the tests spell that one eng::Key.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Wheel(int mouseX, int mouseY, float dx, float dy, Uint32 direction = SDL_MOUSEWHEEL_NORMAL,
                Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.mouseX = mouseX;
  e.wheel.mouseY = mouseY;
  e.wheel.preciseX = dx;
  e.wheel.preciseY = dy;
  // The whole-number fields lose the fraction: a swipe of 0.5 becomes 0 here, so only the precise
  // fields can carry it to the engine.
  e.wheel.x = static_cast<Sint32>(dx);
  e.wheel.y = static_cast<Sint32>(dy);
  e.wheel.direction = direction;
  e.wheel.which = which;
  return e;
}

// Feeds hand-made events straight to Handle, so no window is opened. Handle's result tells whether
// the event was used, and events pile up in the engine's input until EndFrame.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 600 x 960 window whose game screen is 540 x 960, 30 pixels in from the left.
    input_.SetGeometry(600, 960, 600, 960, eng::FitViewport(600, 960));
  }
  std::vector<PointerEvent> Events() { return engine_.input().pointerEvents(); }

  eng::Engine engine_;
  eng::SdlInput input_;
};

// Positions refer to pixel centres, less the 30 pixel bar, with y turned over. The move to (130,
// 480) gives x = 130.5 - 30 = 100.5 and y = 960 - 480.5 = 479.5.
TEST_F(SdlInputTest, MousePressMoveReleaseBecomePointerEventsWithTheOriginAtTheLowerLeft) {
  EXPECT_TRUE(input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 0), engine_));
  EXPECT_TRUE(input_.Handle(Motion(130, 480), engine_));
  EXPECT_TRUE(input_.Handle(MouseButton(SDL_MOUSEBUTTONUP, 569, 959), engine_));
  auto ev = Events();
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].type, PointerEvent::Type::Down);
  EXPECT_EQ(ev[0].position, glm::vec2(0.5f, 959.5f)) << "top-left pixel of the game screen";
  EXPECT_EQ(ev[1].type, PointerEvent::Type::Move);
  EXPECT_EQ(ev[1].position, glm::vec2(100.5f, 479.5f));
  EXPECT_EQ(ev[2].type, PointerEvent::Type::Up);
  EXPECT_EQ(ev[2].position, glm::vec2(539.5f, 0.5f)) << "bottom-right pixel";
}

TEST_F(SdlInputTest, IgnoresWhatIsNotThePointer) {
  EXPECT_FALSE(input_.Handle(Motion(100, 100), engine_)) << "hovering without a press";
  EXPECT_FALSE(input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT), engine_));
  EXPECT_FALSE(
      input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), engine_))
      << "mouse events SDL makes from touches";
  // Also shows that neither of the two refused presses above left the pointer held; otherwise this
  // release would be taken.
  EXPECT_FALSE(input_.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 100), engine_)) << "release without press";
  EXPECT_TRUE(Events().empty());
}

TEST_F(SdlInputTest, OneFingerAtATimeIsThePointer) {
  EXPECT_TRUE(input_.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), engine_));
  EXPECT_FALSE(input_.Handle(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), engine_)) << "a second finger";
  EXPECT_FALSE(input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), engine_))
      << "mouse while a finger is down";
  // Lifting the second finger must not release the first, whose motion is still accepted on the
  // next line.
  EXPECT_FALSE(input_.Handle(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f), engine_));
  EXPECT_TRUE(input_.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), engine_));
  EXPECT_TRUE(input_.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), engine_));
  auto ev = Events();
  // Down, move and up of finger 7 alone. Its positions get no half-pixel shift, since a fraction
  // is not a pixel index.
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].position, glm::vec2(270.0f, 720.0f));  // 300 - 30, 960 - 240
  EXPECT_EQ(ev[2].type, PointerEvent::Type::Up);
  EXPECT_FALSE(input_.pointerHeld());
}

TEST_F(SdlInputTest, HighDpiWindowsMapPointsToPixels) {
  // 300 x 480 points drawn at 600 x 960 pixels.
  input_.SetGeometry(300, 480, 600, 960, eng::FitViewport(600, 960));
  // The half is added in points, before scaling by two: 150.5 * 2 = 301 and 240.5 * 2 = 481.
  input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 150, 240), engine_);
  EXPECT_EQ(Events().at(0).position, glm::vec2(301.0f - 30.0f, 960.0f - 481.0f));
}

TEST_F(SdlInputTest, EscapeActsAsTheBackKeyOnRelease) {
  EXPECT_TRUE(input_.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE), engine_));
  EXPECT_TRUE(engine_.input().backKeyDown());
  EXPECT_FALSE(engine_.input().backKeyUp());
  // A repeated Escape is refused, while repeats of ordinary keys are passed on with their repeat
  // flag set.
  EXPECT_FALSE(input_.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), engine_)) << "key repeat";
  EXPECT_TRUE(input_.Handle(Key(SDL_KEYDOWN, SDLK_a), engine_)) << "a key of keyboard play, not the back key";
  EXPECT_FALSE(engine_.input().backKeyUp());
  EXPECT_TRUE(input_.Handle(Key(SDL_KEYUP, SDLK_ESCAPE), engine_));
  EXPECT_TRUE(engine_.input().backKeyUp());
  // Escape is reported only through the back key calls and stays out of the list of presses, so no
  // key handler sees it a second time.
  for (const eng::KeyPress& k : engine_.input().keyPresses()) EXPECT_NE(k.key, eng::Key::Escape);
}

TEST_F(SdlInputTest, KeysComeAsPressesWithTheirModifiersAndRepeats) {
  const struct {
    SDL_Keycode sym;
    Uint16 mod;
    Uint8 repeat;
    eng::KeyPress expected;
  } rows[] = {
      {SDLK_TAB, KMOD_NONE, 0, {eng::Key::Tab, eng::kModNone, false}},
      {SDLK_TAB, KMOD_LSHIFT, 0, {eng::Key::Tab, eng::kModShift, false}},
      {SDLK_RETURN, KMOD_RALT, 0, {eng::Key::Return, eng::kModAlt, false}},
      {SDLK_KP_ENTER, KMOD_NONE, 0, {eng::Key::KeypadEnter, eng::kModNone, false}},
      {SDLK_z, KMOD_LCTRL | KMOD_RSHIFT, 0, {eng::Key('z'), eng::kModCtrl | eng::kModShift, false}},
      {SDLK_q, KMOD_RCTRL, 0, {eng::Key('q'), eng::kModCtrl, false}},
      {SDLK_7, KMOD_NONE, 0, {eng::Key('7'), eng::kModNone, false}},
      {SDLK_F11, KMOD_NONE, 0, {eng::Key::F11, eng::kModNone, false}},
      {SDLK_DOWN, KMOD_NONE, 1, {eng::Key::Down, eng::kModNone, true}},
      {SDLK_SPACE, KMOD_LGUI, 0, {eng::Key::Space, eng::kModGui, false}},
  };
  for (const auto& r : rows) {
    // Left and right modifier keys end up in the same engine bit: KMOD_LCTRL with KMOD_RSHIFT is
    // expected as kModCtrl | kModShift.
    SDL_Event e = Key(SDL_KEYDOWN, r.sym, r.repeat);
    e.key.keysym.mod = r.mod;
    EXPECT_TRUE(input_.Handle(e, engine_)) << SDL_GetKeyName(r.sym);
  }
  // The sizes must agree before the loop indexes both lists in step.
  ASSERT_EQ(engine_.input().keyPresses().size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(engine_.input().keyPresses()[i], rows[i].expected) << SDL_GetKeyName(rows[i].sym);
  EXPECT_FALSE(input_.Handle(Key(SDL_KEYDOWN, SDLK_CAPSLOCK), engine_)) << "a key the game has no use for";
  EXPECT_FALSE(input_.Handle(Key(SDL_KEYUP, SDLK_TAB), engine_)) << "keys act as they go down";
  // The refused Caps Lock press and the Tab release added nothing to the list.
  EXPECT_EQ(engine_.input().keyPresses().size(), std::size(rows));
}

TEST_F(SdlInputTest, ClosingTheWindowQuits) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  // Handling the event only sets the engine's quit request, which the next line reads.
  EXPECT_TRUE(input_.Handle(e, engine_));
  EXPECT_TRUE(engine_.quitRequested());
}

TEST_F(SdlInputTest, WheelAndTouchpadSwipesScrollAtTheMousePosition) {
  // The mouse position goes through the same mapping as a click: x = 130.5 - 30 = 100.5, y = 960 -
  // 60.5 = 899.5.
  EXPECT_TRUE(input_.Handle(Wheel(130, 60, 0, -1), engine_));                         // a notch down
  EXPECT_TRUE(input_.Handle(Wheel(130, 60, 0.5f, 0.25f), engine_));                   // a swipe
  // With the flipped direction the sign is turned back, so 2 arrives as -2.
  EXPECT_TRUE(input_.Handle(Wheel(130, 60, 0, 2, SDL_MOUSEWHEEL_FLIPPED), engine_));  // natural
  EXPECT_FALSE(input_.Handle(Wheel(130, 60, 0, 1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), engine_));
  EXPECT_FALSE(input_.Handle(Wheel(130, 60, 0, 0), engine_)) << "no movement, no event";
  const auto& s = engine_.input().scrollEvents();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].position, glm::vec2(100.5f, 960 - 60.5f)) << "in game-screen pixels, origin lower left";
  EXPECT_EQ(s[0].delta, glm::vec2(0, -1));
  EXPECT_EQ(s[1].delta, glm::vec2(0.5f, 0.25f));
  EXPECT_EQ(s[2].delta, glm::vec2(0, -2)) << "a flipped wheel reports the other way round";
  EXPECT_TRUE(Events().empty()) << "scrolling presses nothing";
  // Scroll events last one frame, so the same movement is not applied again in the next.
  engine_.input().EndFrame();
  EXPECT_TRUE(engine_.input().scrollEvents().empty());
}

}  // namespace
