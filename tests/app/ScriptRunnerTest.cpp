// Playing scripts into a headless engine with a real UI: taps reach buttons by scene path
// and by point, back presses and releases, waits, screenshots and failures.
#include <gtest/gtest.h>

#include "app/ScriptRunner.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/Engine.hpp"
#include "engine/desktop/DesktopLoop.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "tests/support/TempDir.hpp"

namespace {

// The input the engine saw in one frame. Tests search these records to tell in which frame a press
// or release arrived.
struct FrameRecord {
  long long frame;
  std::vector<eng::PointerEvent> pointer;
  bool backDown, backUp;
};

// A headless engine with a canvas of the game's reference size and one button.
class World {
 public:
  // The device has the same size as the engine's screen, so a screen position such as (270, 720)
  // is also a pixel of the drawn picture.
  World() : device_(540, 960) {
    eng::Log::SetConsole(false);
    engine_.SetScreenSize(540, 960);
    eng::UiSystem::Install(engine_);
    engine_.Service<eng::DrawSystem>().SetDevice(&device_);
    engine_.AddSystem(eng::FramePhase::Input, [this] {
      const eng::Input& in = engine_.input();
      frames_.push_back({engine_.time().frameCount, in.pointerEvents(), in.backKeyDown(), in.backKeyUp()});
    });
    // A canvas of the game's reference size with one button in the upper half.
    canvas_ = engine_.CreateObject("Canvas");
    canvas_->transform().MakeRect();
    canvas_->AddComponent<eng::Canvas>();
    canvas_->AddComponent<eng::CanvasScaler>();
    button_ = engine_.CreateObject("Play", canvas_);
    button_->transform().MakeRect();
    // Counted from the canvas centre (540, 960), this puts the button's centre at (540, 1440).
    // With its size of 400 by 200 it covers x 340 to 740 and y 1340 to 1540, which the tap and
    // drag tests rely on.
    button_->transform().SetAnchoredPosition({0, 480});
    button_->transform().SetSizeDelta({400, 200});
    button_->AddComponent<eng::Image>()->color = eng::Color{1, 0, 0, 1};
    button_->AddComponent<eng::Button>()->onClick.AddListener([this] { ++clicks_; });
    // The game's back key dispatcher with an action, which the monkey checks for.
    engine_.CreateObject("BackButtonManager")->AddComponent<game::BackButtonManager>();
    game::SetBackAction(engine_, [] {});
  }
  // The console switch is shared by the whole process, so it is turned on again for the tests that
  // follow.
  ~World() { eng::Log::SetConsole(true); }

  // Runs the script to its end (or 600 frames) with the frame loop the app uses.
  std::unique_ptr<app::ScriptRunner> RunScript(const std::string& text, long long maxFrames = 600) {
    std::string error;
    auto script = app::Script::Parse(text, "test.txt", error);
    EXPECT_TRUE(script) << error;
    auto runner = std::make_unique<app::ScriptRunner>(engine_, *script);
    eng::LoopOptions o;
    // Every frame advances game time by the same step however fast the machine is, which lets the
    // tests name exact frame numbers.
    o.fixedDt = 1.0f / 60.0f;
    o.targetFps = 0;
    o.maxFrames = maxFrames;
    eng::DesktopLoop loop(engine_, o);
    loop.SetBeforeFrame([&] { runner->BeforeFrame(); });
    // The runner has its turn before onFrame_, so a line that onFrame_ logs after frame 6 can be
    // acted on in frame 7 at the earliest.
    loop.SetAfterFrame([&] {
      runner->AfterFrame();
      if (onFrame_) onFrame_();
    });
    loop.Run();
    return runner;
  }

  // Gives the first frame holding an event of that type, or null. The pointer goes into frames_
  // and is valid only until another frame is recorded.
  const FrameRecord* FrameWithPointer(eng::PointerEvent::Type t) const {
    for (const FrameRecord& f : frames_)
      for (const auto& e : f.pointer)
        if (e.type == t) return &f;
    return nullptr;
  }

  // Declared before the engine, so it is destroyed after the engine that was given its address.
  eng::SoftwareDrawDevice device_;
  eng::Engine engine_;
  eng::GameObject* canvas_ = nullptr;
  eng::GameObject* button_ = nullptr;
  int clicks_ = 0;
  std::vector<FrameRecord> frames_;
  std::function<void()> onFrame_;
  testing_support::TempDir temp_;
};

// Deriving from World lets a test use its members directly. Tests that need several worlds, or a
// changed one, create World objects themselves.
class ScriptRunnerTest : public ::testing::Test, public World {};

TEST_F(ScriptRunnerTest, TapByScenePathClicksTheButtonWithPressAndReleaseInSuccessiveFrames) {
  auto runner = RunScript("wait-frames 1\ntap Canvas/Play\nquit\n");
  EXPECT_TRUE(runner->finished());
  EXPECT_FALSE(runner->failed());
  EXPECT_TRUE(engine_.quitRequested());
  EXPECT_EQ(clicks_, 1);
  const FrameRecord* down = FrameWithPointer(eng::PointerEvent::Type::Down);
  const FrameRecord* up = FrameWithPointer(eng::PointerEvent::Type::Up);
  // Both pointers are null when the event never came, and the lines below dereference them.
  ASSERT_TRUE(down && up);
  EXPECT_EQ(up->frame, down->frame + 1);
  // The button's centre: canvas (540, 960 + 480) on a half-size screen.
  EXPECT_EQ(down->pointer[0].position, glm::vec2(270.0f, 720.0f));
}

// The canvas is twice the screen's size, so (540, 1440) arrives as (270, 720). The second point,
// at y 200, lies far below the button's lower edge at 1340.
TEST_F(ScriptRunnerTest, TapPointCountsInGameCanvasPixels) {
  auto runner = RunScript("tap-point 540 1440\ntap-point 540 200\nquit\n");
  EXPECT_TRUE(runner->finished());
  EXPECT_EQ(clicks_, 1) << "the first point is on the button, the second below it";
  EXPECT_EQ(FrameWithPointer(eng::PointerEvent::Type::Down)->pointer[0].position, glm::vec2(270.0f, 720.0f));
}

TEST_F(ScriptRunnerTest, BackPressesThenReleases) {
  auto runner = RunScript("back\nquit\n");
  ASSERT_TRUE(runner->finished());
  // -1 stands for never seen. Later matches overwrite earlier ones, so these hold the last frame
  // in which the key went down or up.
  int downFrame = -1, upFrame = -1;
  for (const FrameRecord& f : frames_) {
    if (f.backDown) downFrame = int(f.frame);
    if (f.backUp) upFrame = int(f.frame);
  }
  EXPECT_EQ(downFrame, 1);
  EXPECT_EQ(upFrame, 2);
}

TEST_F(ScriptRunnerTest, KeysPressForOneFrameTheFocusTakesItsOwnAndEscapeIsBack) {
  std::vector<std::pair<long long, eng::KeyPress>> keys;
  // This system keeps a reference to a local of the test, so no frame may run after the test body
  // ends.
  engine_.AddSystem(eng::FramePhase::Input, [this, &keys] {
    for (const eng::KeyPress& k : engine_.input().keyPresses())
      if (k.key != eng::Key::None) keys.push_back({engine_.time().frameCount, k});
  });
  auto runner = RunScript("key Tab\nkey return\nkey ctrl+shift+z\nkey Escape\nquit\n");
  ASSERT_TRUE(runner->finished());
  EXPECT_EQ(clicks_, 1) << "Tab shows the focus on the button, Return presses it";
  ASSERT_EQ(keys.size(), 1u) << "Tab and Return were the focus ring's";
  EXPECT_EQ(keys[0].second, (eng::KeyPress{eng::Key('z'), eng::kModCtrl | eng::kModShift}));
  EXPECT_EQ(keys[0].first, 5) << "keys 1, 3 and 5 are pressed, each followed by its release frame";
  int downFrame = -1, upFrame = -1;
  for (const FrameRecord& f : frames_) {
    if (f.backDown) downFrame = int(f.frame);
    if (f.backUp) upFrame = int(f.frame);
  }
  // Each key takes two frames, so the fourth, Escape, goes down in frame 7 and up in frame 8. It
  // shows up as the back key and not in `keys`, which is why that list holds one entry.
  EXPECT_EQ(downFrame, 7);
  EXPECT_EQ(upFrame, 8);
}

TEST_F(ScriptRunnerTest, WaitsCountFramesAndGameTime) {
  RunScript("wait-frames 5\nwait-seconds 0.5\nquit\n");
  // 5 frames, then 30 frames of 1/60 s, then the frame in which quit is asked for.
  EXPECT_EQ(engine_.time().frameCount, 5 + 30 + 1);
}

// The count is 2^63 - 1. Adding it to the current frame number would overflow to a negative target
// and end the wait at once, so the runner has to count in another way. The limit of 50 frames ends
// the loop here.
TEST_F(ScriptRunnerTest, TheLargestFrameCountWaitsAndDoesNotWrapAround) {
  auto runner = RunScript("wait-frames 9223372036854775807\nquit\n", 50);
  EXPECT_EQ(engine_.time().frameCount, 50);
  EXPECT_FALSE(runner->finished()) << "still waiting when the loop stops";
}

TEST_F(ScriptRunnerTest, ScreenshotWritesTheDrawnFrame) {
  const auto file = temp_.path() / "sub" / "shot.png";
  // The folder "sub" does not exist yet, so the runner has to create it. The quotes keep a path
  // with spaces as one argument.
  auto runner = RunScript("wait-frames 1\nscreenshot \"" + file.string() + "\"\nquit\n");
  ASSERT_TRUE(runner->finished()) << runner->error();
  auto png = eng::DecodeImageFile(file);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 540);
  EXPECT_EQ(png->height(), 960);
  // The button's centre is 720 pixels up from the bottom of the screen, and the image is read at
  // the same height. In an upside-down picture this pixel would fall in the lower half, where
  // there is no button.
  EXPECT_EQ(png->GetPixel(270, 720), (eng::Color32{255, 0, 0, 255})) << "the button";
}

TEST_F(ScriptRunnerTest, LogWaitWaitsForEachLineInTurn) {
  // "ping" is written in frames 3 and 6; two waits need both.
  onFrame_ = [this] {
    if (engine_.time().frameCount == 3 || engine_.time().frameCount == 6)
      eng::Log::Info("ping from the game");
  };
  auto runner = RunScript("log-wait ping\nlog-wait ping\nquit\n");
  EXPECT_TRUE(runner->finished()) << runner->error();
  // The line of frame 3 satisfies only the first wait. If the second wait accepted it again, the
  // script would quit before frame 6.
  EXPECT_EQ(engine_.time().frameCount, 7) << "quit in the frame after the second line";
}

TEST(ScriptRunner, FailuresNameTheLineStopTheScriptAndQuit) {
  // `setup` changes the world before the script starts, and `expected` is a part of the error,
  // which leaves out wording that may vary.
  struct Row {
    std::function<void(World&)> setup;
    std::string script;
    std::string expected;
  };
  // In the screenshot row /proc/version is a file, so no folder can be made beneath it, whatever
  // rights the test runs with. The monkey row gives no seed, and its message shows that 1 is then
  // used.
  const std::vector<Row> rows = {
      {[](World&) {}, "wait-frames 1\ntap Canvas/Nothing\ntap Canvas/Play\n",
       "test.txt:2: tap: no object at scene path 'Canvas/Nothing'"},
      {[](World& w) { w.button_->SetActive(false); }, "tap Canvas/Play\n",
       "test.txt:1: tap: the object at 'Canvas/Play' is hidden"},
      {[](World& w) {
         // The centre moves to y 960 + 5000 = 5960, far above the canvas's upper edge at 1920,
         // while the button itself stays active.
         w.button_->transform().SetAnchoredPosition({0, 5000});
       },
       "tap Canvas/Play\n", "is off screen"},
      {[](World&) {}, "log-wait \"never written\" 0.05\n",
       "test.txt:1: log-wait: no log line containing \"never written\""},
      {[](World&) {}, "screenshot /proc/version/shot.png\n", "test.txt:1: screenshot: could not write"},
      {[](World& w) {
         w.onFrame_ = [&w] {
           if (w.engine_.time().frameCount == 1) eng::Log::Error("the game broke");
         };
       },
       "monkey 100\n",
       "test.txt:1: monkey (seed 1) after frame 1 of 100: an error was logged: the game broke; last input: "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.script);
    // Each row gets a new world, because a failed script leaves its engine asked to quit and a
    // setup may have changed the button.
    World w;
    r.setup(w);
    eng::LogCapture log;
    // No frame limit to speak of: the log-wait row waits real time, and headless frames of this
    // small scene can take far less than 0.05 s / 600.
    auto runner = w.RunScript(r.script, 1'000'000);
    EXPECT_TRUE(runner->failed());
    EXPECT_FALSE(runner->finished());
    EXPECT_NE(runner->error().find(r.expected), std::string::npos) << runner->error();
    EXPECT_TRUE(w.engine_.quitRequested());
    // The first row proves this: its third line would tap the visible button if the script went
    // on.
    EXPECT_EQ(w.clicks_, 0) << "nothing after the failure runs";
    EXPECT_TRUE(log.Contains("Script " + runner->error()));
  }
}

// Four steps make six events: the press, one move in each of four frames, and a release in a frame
// of its own. The way is 960 canvas units down, so each move covers 240 of them or 120 screen
// pixels: y goes 720, 600, 480, 360, 240. The release repeats the last position.
TEST_F(ScriptRunnerTest, DragPressesMovesEachFrameAndReleasesAtTheEnd) {
  auto runner = RunScript("drag 540 1440 540 480 4\nquit\n");
  ASSERT_TRUE(runner->finished()) << runner->error();
  std::vector<std::pair<long long, eng::PointerEvent>> events;
  for (const FrameRecord& f : frames_)
    for (const auto& e : f.pointer) events.emplace_back(f.frame, e);
  using T = eng::PointerEvent::Type;
  ASSERT_EQ(events.size(), 6u);
  const std::pair<long long, T> expected[] = {{1, T::Down}, {2, T::Move}, {3, T::Move},
                                              {4, T::Move}, {5, T::Move}, {6, T::Up}};
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].first, expected[i].first) << i;
    EXPECT_EQ(events[i].second.type, expected[i].second) << i;
  }
  // Canvas (540, 1440) -> (540, 480) on a half-size screen, a quarter of the way a frame.
  EXPECT_EQ(events[0].second.position, glm::vec2(270.0f, 720.0f));
  EXPECT_EQ(events[2].second.position, glm::vec2(270.0f, 480.0f));
  EXPECT_EQ(events[4].second.position, glm::vec2(270.0f, 240.0f));
  EXPECT_EQ(events[5].second.position, glm::vec2(270.0f, 240.0f));
  EXPECT_EQ(clicks_, 0) << "a press that moved off the button is no click";
}

TEST_F(ScriptRunnerTest, MonkeyTapsShownButtonsAndRepeatsItsRunFromTheSeed) {
  eng::LogCapture log;
  // 2000 is the number of frames and 7 the seed. The loop's limit of 3000 leaves room for the
  // monkey to finish and for quit to run.
  auto runner = RunScript("monkey 2000 7\nquit\n", 3000);
  ASSERT_TRUE(runner->finished()) << runner->error();
  EXPECT_TRUE(log.Contains("Script: monkey ran 2000 frames"));
  EXPECT_GT(clicks_, 40) << "the frames outside rests tap the only button about half the time";
  EXPECT_FALSE(engine_.input().pointerHeld()) << "the last press is released";

  World again;
  again.RunScript("monkey 2000 7\nquit\n", 3000);
  EXPECT_EQ(again.clicks_, clicks_);
  World other;
  other.RunScript("monkey 2000 8\nquit\n", 3000);
  // Only the numbers of clicks are compared, and two seeds could happen to give the same one. A
  // change to the monkey or to the button's size may call for another seed here.
  EXPECT_NE(other.clicks_, clicks_);
}

// The tap aims at a button that is present and visible, so zero clicks can only mean that the line
// after quit was not carried out.
TEST_F(ScriptRunnerTest, NothingAfterQuitRuns) {
  auto runner = RunScript("quit\ntap Canvas/Play\n");
  EXPECT_TRUE(runner->finished());
  EXPECT_EQ(clicks_, 0);
}

}  // namespace
