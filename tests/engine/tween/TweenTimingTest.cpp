// Timing of tweens: first tick, end values, delays, loops with carried-over time, duration 0,
// time scale.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MathUtil.hpp"
#include "tests/engine/tween/TweenFixture.hpp"

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using eng::TweenSpace;
using tween_test::Distance;
using tween_test::Pos;

// Adds no members, so Make, Running and the harness h come from the base fixture. The expected
// numbers rest on a Step of 1/60 s: a linear move of 60 units in one second covers 1 unit per
// frame.
class TweenTimingTest : public tween_test::TweenTest {};

namespace {

// Starts a tween from its Update the first time it runs (a tween made mid-frame).
class StartsTweenInUpdate : public eng::Component {
 public:
  std::function<void()> start;

 protected:
  void Update() override {
    // std::exchange empties start before the function runs, so the next Update finds nothing to
    // call and no second tween is made. The check is needed because calling an empty std::function
    // throws.
    if (start) std::exchange(start, nullptr)();
  }
};

}  // namespace

TEST_F(TweenTimingTest, TweenMadeDuringAFrameFirstMovesNextFrameAndEndsAfterExactlyItsDuration) {
  auto* g = Make("g");
  bool done = false;
  auto* starter = g->AddComponent<StartsTweenInUpdate>();
  starter->start = [&] {
    Tween::MoveTo(g, {60, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  };
  h.Step();  // frame 1: Update makes the tween; frame 1 still shows the start pose
  EXPECT_EQ(Pos(g), glm::vec3(0.0f));
  h.Step();  // frame 2: first step, by one frame
  EXPECT_NEAR(Pos(g).x, 1.0f, 1e-4f);
  h.Step(58);  // 59 steps so far: one frame short of a second
  EXPECT_FALSE(done);
  EXPECT_NEAR(Pos(g).x, 59.0f, 1e-3f);
  h.Step();
  EXPECT_TRUE(done);
  // Compared exactly, unlike the positions on the way: the last step has to land on the target
  // itself, not on an interpolated value close to it.
  EXPECT_EQ(Pos(g), glm::vec3(60, 0, 0));
}

TEST_F(TweenTimingTest, TweenMadeBetweenFramesFirstMovesInTheNextFrame) {
  auto* g = Make("g");
  Tween::MoveTo(g, {60, 0, 0}, 1.0f).SetEase(Ease::Linear);
  EXPECT_EQ(Pos(g), glm::vec3(0.0f));
  // This tween exists before the frame begins, so the very first Step moves it, whereas one made
  // in Update lets the rest of its own frame pass.
  h.Step();
  EXPECT_NEAR(Pos(g).x, 1.0f, 1e-4f);
}

TEST_F(TweenTimingTest, EveryKindLandsExactlyOnItsEndValue) {
  struct Case {
    const char* name;
    std::function<void(eng::GameObject*)> start;
    std::function<bool(eng::GameObject*)> atEnd;
    // MoveTo opts out of the parent: its world position is compared with ==, and rounding through
    // a parent's offset and scale could miss the target by a last digit.
    bool underParent = true;
  };
  const glm::quat turned = eng::EulerDegrees(0, 0, 77);
  // Written by the Value tween's callback and read by that case's atEnd. Both hold it by
  // reference, so it has to outlive the loop over the cases.
  float value = 0;
  const std::vector<Case> cases = {
      {"MoveTo",
       [](auto* g) {
         Tween::MoveTo(g, {0.1f, 0.7f, -3.3f}, 0.5f);
       },
       [](auto* g) { return Pos(g) == glm::vec3(0.1f, 0.7f, -3.3f); }, false},
      {"MoveLocalTo",
       [](auto* g) {
         // OutBack runs past the target and returns, so landing exactly is checked for a curve
         // that does not simply approach its end.
         Tween::MoveLocalTo(g, {0.3f, 0.2f, 0}, 0.5f).SetEase(Ease::OutBack);
       },
       [](auto* g) { return g->transform().localPosition() == glm::vec3(0.3f, 0.2f, 0); }},
      {"ScaleTo", [](auto* g) { Tween::ScaleTo(g, glm::vec3(0.3f), 0.5f).SetEase(Ease::InOutSine); },
       [](auto* g) { return g->transform().localScale() == glm::vec3(0.3f); }},
      {"RotateTo", [&](auto* g) { Tween::RotateTo(g, turned, 0.5f); },
       [&](auto* g) { return g->transform().rotation() == turned; }},
      {"RotateToEuler",
       [](auto* g) {
         Tween::RotateToEuler(g, {0, 0, 90}, 0.5f, TweenSpace::Local);
       },
       [](auto* g) { return g->transform().localRotation() == eng::EulerDegrees(0, 0, 90); }},
      {"Value", [&](auto* g) { Tween::Value(g, 0.1f, 0.7f, 0.5f, [&](float v) { value = v; }); },
       [&](auto*) { return value == 0.7f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Under a moved and scaled parent, so local and world values differ.
    auto* parent = Make("parent", {5, 5, 0});
    parent->transform().SetLocalScale(glm::vec3(2.0f));
    auto* g = Make(c.name, {1, 2, 3}, c.underParent ? parent : nullptr);
    c.start(g);
    // Half a second is 30 frames, so 29 steps leave each tween one frame short and the next Step
    // must finish it.
    h.Step(29);
    EXPECT_FALSE(c.atEnd(g)) << "still on its way one frame before the end";
    h.Step();
    EXPECT_TRUE(c.atEnd(g));
    EXPECT_EQ(Running(), 0);
  }
}

TEST_F(TweenTimingTest, MoveFromJumpsAtOnceAndComesBackToWhereTheObjectWas) {
  auto* parent = Make("parent", {100, 0, 0});
  auto* g = Make("g", {10, 20, 0}, parent);
  Tween::MoveFrom(g, {550, 20, 0}, 0.5f);
  // The parent's offset of 100 must not leak into either end of the move: the position reads 550
  // here and 10 at the finish, not values shifted by 100.
  EXPECT_EQ(Pos(g), glm::vec3(550, 20, 0)) << "set to the start within the call";
  h.Step();
  EXPECT_LT(Pos(g).x, 550.0f);
  EXPECT_GT(Pos(g).x, 10.0f);
  h.Step(29);
  EXPECT_LT(Distance(Pos(g), {10, 20, 0}), 1e-4f);
  EXPECT_EQ(Running(), 0);
}

TEST_F(TweenTimingTest, DelayWaitsThenCarriesItsLeftoverIntoTheRun) {
  auto* g = Make("g");
  // 0.025 s of delay ends halfway through the second frame, whose other half moves the object.
  Tween::MoveTo(g, {60, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.025f);
  h.Step();
  EXPECT_EQ(Pos(g).x, 0.0f);
  h.Step();
  // The delay is 1.5 frames long, so half a frame (1/120 s) is left for the move, which at 60
  // units per second gives 0.5.
  EXPECT_NEAR(Pos(g).x, 0.5f, 1e-3f);
}

TEST_F(TweenTimingTest, StartValuesAreTakenWhenTheDelayEnds) {
  auto* g = Make("g");
  Tween::MoveTo(g, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
  h.Step(10);
  g->transform().SetPosition({0, 10, 0});  // moved by someone else while the tween waits
  // The first 20 frames finish the 30-frame delay and the other 15 are half of the run. Halfway
  // from (0, 10, 0) to (10, 0, 0) is (5, 5, 0); a start taken when the tween was made would give
  // (5, 0, 0).
  h.Step(20 + 15);
  EXPECT_LT(Distance(Pos(g), {5, 5, 0}), 1e-3f) << "halfway from where it was when the delay ended";
}

TEST_F(TweenTimingTest, LoopsCarryLeftoverTimeIntoTheNextRun) {
  // A 0.04 s run is 2.4 frames: run boundaries fall inside frames.
  struct Case {
    LoopType loop;
    std::vector<float> xs;  // x after each frame; 60 is the end of a run
  };
  // Each frame covers 60 / 2.4 = 25 units. The third frame reaches 75, which is 15 past the end:
  // Restart shows 15, while PingPong turns back to 60 - 15 = 45. At 125, two runs are over and
  // both show 5.
  const Case cases[] = {
      {LoopType::Restart, {25, 50, 15, 40, 5, 30}},
      {LoopType::PingPong, {25, 50, 45, 20, 5, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.loop));
    auto* g = Make("g");
    Tween::MoveTo(g, {60, 0, 0}, 0.04f).SetEase(Ease::Linear).SetLoop(c.loop);
    for (size_t i = 0; i < c.xs.size(); ++i) {
      h.Step();
      EXPECT_NEAR(Pos(g).x, c.xs[i], 1e-3f) << "frame " << i + 1;
    }
    EXPECT_EQ(Running(), 1) << "loops without end";
    // An endless tween would go on running into the next case, where Running() would then count
    // two instead of one.
    eng::Tween::StopAll(g);
  }
}

TEST_F(TweenTimingTest, CountedLoopsEndOnTheirLastRunsEndAndCallOnCompleteOnce) {
  struct Case {
    LoopType loop;
    int runs;
    // PingPong ends at the start after an even number of runs and at the target after an odd
    // number; Restart ends at the target.
    float endX;
  };
  const Case cases[] = {{LoopType::Restart, 2, 60}, {LoopType::PingPong, 2, 0}, {LoopType::PingPong, 3, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.loop) * 10 + c.runs);
    auto* g = Make("g");
    int completions = 0;
    Tween::MoveTo(g, {60, 0, 0}, 0.25f).SetEase(Ease::Linear).SetLoop(c.loop, c.runs).OnComplete([&] {
      ++completions;
    });
    // A run of 0.25 s is 15 frames, so this stops one frame before the end of the last run: 29
    // steps for two runs, 44 for three.
    h.Step(15 * c.runs - 1);
    EXPECT_EQ(completions, 0);
    h.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Pos(g).x, c.endX);
    // Stepping on well past the end would show a completion that is reported again.
    h.Step(20);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTimingTest, ZeroDurationSetsTheEndValueOnTheFirstTickAfterItsDelay) {
  // The doll's zoom-out: a shrink over 3 s, then position and size set exactly at 3 s.
  auto* doll = Make("doll", {4, -2, 0});
  doll->transform().SetLocalScale(glm::vec3(3.0f));
  Tween::MoveTo(doll, {0, 0, 0}, 0).SetDelay(3);
  Tween::ScaleTo(doll, glm::vec3(1), 3);
  Tween::ScaleTo(doll, glm::vec3(1), 0).SetDelay(3);
  // Three seconds are 180 frames. After 179 both delayed tweens still wait while the shrink is
  // nearly done; in the next frame all three finish together.
  h.Step(179);
  EXPECT_EQ(Pos(doll), glm::vec3(4, -2, 0));
  EXPECT_GT(doll->transform().localScale().x, 1.0f);
  h.Step();
  EXPECT_EQ(Pos(doll), glm::vec3(0.0f));
  EXPECT_EQ(doll->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(Running(), 0);

  auto* g = Make("g");
  // A run without length could repeat forever inside a single frame, so the duration of 0 has to
  // win over the loop setting.
  Tween::MoveTo(g, {1, 1, 1}, 0).SetLoop(LoopType::Restart);
  EXPECT_EQ(Pos(g), glm::vec3(0.0f)) << "nothing happens inside the call";
  h.Step();
  EXPECT_EQ(Pos(g), glm::vec3(1.0f));
  EXPECT_EQ(Running(), 0) << "done even when asked to loop";
}

TEST_F(TweenTimingTest, IgnoreTimeScaleRunsOnRealTime) {
  auto* scaled = Make("scaled");
  auto* real = Make("real");
  Tween::MoveTo(scaled, {1, 0, 0}, 0.5f);
  Tween::MoveTo(real, {1, 0, 0}, 0.5f).SetIgnoreTimeScale();
  // With a scale of 0, scaled time stands still while the 30 frames still add up to 0.5 s of real
  // time, just enough for the second tween to finish.
  h.engine().SetTimeScale(0);
  h.Step(30);
  EXPECT_EQ(Pos(scaled).x, 0.0f);
  EXPECT_EQ(Pos(real).x, 1.0f);
}
