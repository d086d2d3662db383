// The window wired to an engine (SDL's dummy video driver: no display needed) and the
// frame loop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.hpp"
#include "engine/desktop/DesktopLoop.hpp"
#include "engine/desktop/SdlDesktop.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawSystem.hpp"
#include "tests/engine/desktop/DummyVideoFixture.hpp"

namespace {

using DummyVideo = desktop_test::DummyVideoFixture;

TEST_F(DummyVideo, WindowDrawsTheEngineIntoALetterboxedScreenAndTakesItsInput) {
  eng::Engine engine;
  const eng::WindowOptions options = HiddenWindow(300, 400);
  std::string error;
  auto desktop = eng::SdlDesktop::Open(engine, options, error);
  ASSERT_NE(desktop, nullptr) << error;
  // 300 x 400 is wider than the canvas shape: a 225 x 400 screen with bars at the sides.
  EXPECT_EQ(desktop->window().geometry().viewport, (eng::Viewport{37, 0, 225, 400}));
  EXPECT_EQ(engine.screen().width, 225);
  EXPECT_EQ(engine.screen().height, 400);
  EXPECT_EQ(engine.Service<eng::DrawSystem>().device(), &desktop->device());

  auto* cam = engine.CreateObject("Main Camera")->AddComponent<eng::Camera>();
  cam->backgroundColor = eng::Color{1, 0, 0, 1};

  // A click at the window's top-left corner of the game screen, through SDL's event queue.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(desktop->window().window());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 37;
  e.button.y = 0;
  SDL_PushEvent(&e);
  desktop->PollEvents();
  ASSERT_EQ(engine.input().pointerEvents().size(), 1u);
  EXPECT_EQ(engine.input().pointerEvents()[0].position, glm::vec2(0.5f, 399.5f));

  engine.Step(1.0f / 60.0f);
  auto frame = desktop->device().CaptureFrame();
  ASSERT_EQ(frame->width(), 225);
  ASSERT_EQ(frame->height(), 400);
  EXPECT_EQ(frame->GetPixel(112, 200), (eng::Color32{255, 0, 0, 255}));
  desktop->Present();

  // Resizing the window keeps the canvas shape: now a 540 x 960 screen with bars above and below.
  SDL_SetWindowSize(desktop->window().window(), 540, 1000);
  desktop->PollEvents();
  EXPECT_EQ(desktop->window().geometry().viewport, (eng::Viewport{0, 20, 540, 960}));
  EXPECT_EQ(engine.screen().width, 540);
  EXPECT_EQ(engine.screen().height, 960);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(desktop->device().CaptureFrame()->width(), 540);
  desktop->Present();

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  desktop->PollEvents();
  EXPECT_TRUE(engine.quitRequested());

  desktop.reset();
  EXPECT_EQ(engine.Service<eng::DrawSystem>().device(), nullptr) << "a closed window is no device";
}

TEST_F(DummyVideo, WorkGivenToRunWhileTheWindowOpensIsDoneWhenItIsOpenAndItsErrorsReachTheCaller) {
  eng::Engine engine;
  const eng::WindowOptions options = HiddenWindow(270, 480);
  std::string error;
  std::thread::id ranOn;
  bool toldOfTheWindow = false;
  auto desktop = eng::SdlDesktop::Open(engine, options, error, [&](std::stop_token windowOpen) {
    ranOn = std::this_thread::get_id();
    engine.CreateObject("Main Camera")->AddComponent<eng::Camera>()->backgroundColor = eng::Color{0, 0, 1, 1};
    // Told when the window is open (waiting for it here, as a slow loader would still be busy).
    for (int i = 0; i < 10000 && !windowOpen.stop_requested(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    toldOfTheWindow = windowOpen.stop_requested();
  });
  ASSERT_NE(desktop, nullptr) << error;
  EXPECT_NE(ranOn, std::this_thread::get_id()) << "beside the window, not before it";
  EXPECT_TRUE(toldOfTheWindow);
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(desktop->device().CaptureFrame()->GetPixel(10, 10), (eng::Color32{0, 0, 255, 255}));
  desktop.reset();

  EXPECT_THROW(eng::SdlDesktop::Open(engine, options, error,
                                     [](std::stop_token) { throw std::runtime_error("scene"); }),
               std::runtime_error);
  EXPECT_EQ(engine.Service<eng::DrawSystem>().device(), nullptr);
}

TEST(DesktopLoop, FixedFrameTimeAndFrameLimitWithHooksInOrder) {
  eng::Engine engine;
  eng::LoopOptions o;
  o.fixedDt = 0.25f;
  o.maxFrames = 3;
  o.targetFps = 0;
  eng::DesktopLoop loop(engine, o);
  std::vector<std::string> calls;
  loop.SetBeforeFrame([&] { calls.push_back("before " + std::to_string(engine.time().frameCount)); });
  loop.SetAfterFrame([&] { calls.push_back("after " + std::to_string(engine.time().frameCount)); });
  loop.SetPresent([&] { calls.push_back("present"); });
  EXPECT_EQ(loop.Run(), 3);
  EXPECT_DOUBLE_EQ(engine.time().unscaledTime, 0.75);
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls[0], "before 0");
  EXPECT_EQ(calls[1], "after 1");
  EXPECT_EQ(calls[2], "present");
}

TEST(DesktopLoop, StopsWhenTheGameQuitsAndClampsLongRealFrames) {
  eng::Engine engine;
  eng::LoopOptions o;
  o.targetFps = 0;
  o.maxDt = 0.05f;
  eng::DesktopLoop loop(engine, o);
  loop.SetAfterFrame([&] {
    if (engine.time().frameCount == 1) SDL_Delay(120);  // a long stall after the first frame
    if (engine.time().frameCount == 2) engine.Quit();
  });
  EXPECT_EQ(loop.Run(), 2);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 0.05f) << "the stall counts as maxDt";
}

// The loop rests (waits for an event instead of a frame period) only after a few frames in a row
// that changed nothing, and never while timed work is under way or when frames change.
TEST(DesktopLoop, RestsOnlyAfterStillFramesWithNothingTimedUnderWay) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  struct Case {
    const char* what;
    bool changes, busy;
    long long rested;
  };
  const long long frames = eng::DesktopLoop::kFramesBeforeRest + 3;
  const Case cases[] = {
      {"still, nothing timed", false, false, 3 - 1},  // no wait after the last frame
      {"still, but a routine runs", false, true, 0},
      {"something moves", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Engine engine;
    eng::LoopOptions o;
    o.maxFrames = frames;
    o.targetFps = 1000;
    o.maxDt = 0.002f;
    eng::DesktopLoop loop(engine, o);
    int presents = 0;
    loop.SetPresent([&] { ++presents; });
    loop.SetChangeCheck([&] { return c.changes || engine.time().frameCount == 1; });
    loop.SetBusyCheck([&] { return c.busy; });
    EXPECT_EQ(loop.Run(), frames);
    EXPECT_EQ(loop.restedFrames(), c.rested);
    EXPECT_EQ(presents, c.changes ? frames : 1);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
