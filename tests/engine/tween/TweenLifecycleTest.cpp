// Tweens and the objects they move: stopping, hidden and destroyed objects, shakes, changes
// made from callbacks, rectangle transforms.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/MathUtil.hpp"
#include "tests/engine/tween/TweenFixture.hpp"

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using tween_test::Distance;
using tween_test::Pos;

// Plays tweens on a headless engine one frame at a time and compares positions, scales and
// callback flags after exact step counts. At 60 frames per second a duration of 1 takes 60 steps,
// so each expectation depends on the total number of steps before it, and adding or moving a Step
// call shifts the ones after it. Exact comparisons are used where a tween has ended or stands
// still, and a tolerance where a value is read midway or worked out through other transforms.
class TweenLifecycleTest : public tween_test::TweenTest {};

TEST_F(TweenLifecycleTest, StopAllLeavesTheObjectWhereItIsWithoutOnComplete) {
  auto* g = Make("g");
  auto* other = Make("other");
  bool done = false;
  Tween::MoveTo(g, {60, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Tween::ScaleTo(g, glm::vec3(2), 1);
  Tween::MoveTo(other, {60, 0, 0}, 1);
  // Half of the 60 frames, so both of g's tweens are still running and StopAll has two to count.
  h.Step(30);
  const glm::vec3 where = Pos(g), size = g->transform().localScale();
  EXPECT_EQ(Tween::StopAll(g), 2);
  EXPECT_FALSE(Tween::IsTweening(g));
  // Enough steps to have finished the stopped tweens, so an unchanged g cannot be explained by too
  // little time.
  h.Step(60);
  EXPECT_EQ(Pos(g), where);
  EXPECT_EQ(g->transform().localScale(), size);
  EXPECT_FALSE(done);
  EXPECT_EQ(Pos(other).x, 60.0f) << "other objects' tweens go on";
}

TEST_F(TweenLifecycleTest, StopByIdEndsOnlyThatTween) {
  auto* g = Make("g");
  eng::TweenRef move = Tween::MoveTo(g, {60, 0, 0}, 1);
  eng::TweenId scale = Tween::ScaleTo(g, glm::vec3(2), 1).id();
  h.Step(10);
  {
    testing_support::Harness later;  // made after h's engine: an id still names h's tween only
    EXPECT_FALSE(Tween::Stop(later.engine(), scale)) << "an id stops nothing in another engine";
  }
  // Returning true here also proves that the call on the other engine left the tween running.
  EXPECT_TRUE(Tween::Stop(h.engine(), scale));
  EXPECT_FALSE(Tween::Stop(h.engine(), scale)) << "stopping twice is a no-op";
  EXPECT_TRUE(move.IsRunning());
  const glm::vec3 size = g->transform().localScale();
  h.Step(60);
  EXPECT_EQ(g->transform().localScale(), size);
  EXPECT_EQ(Pos(g).x, 60.0f);
  EXPECT_FALSE(move.IsRunning());
  move.SetDelay(5).SetEase(Ease::Linear);  // setters on an ended tween do nothing
}

TEST_F(TweenLifecycleTest, TweensOfHiddenObjectsPauseAndGoOnWhenShown) {
  auto* panel = Make("panel");
  auto* g = Make("g", {}, panel);
  auto* hiddenAtStart = Make("hiddenAtStart", {}, panel);
  // Switched off itself, not only through its parent, so showing the panel again later does not
  // show it.
  hiddenAtStart->SetActive(false);
  bool done = false;
  Tween::MoveTo(g, {60, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Tween::MoveTo(hiddenAtStart, {60, 0, 0}, 0.5f).SetDelay(0.5f);
  h.Step(30);
  const float halfway = Pos(g).x;
  EXPECT_NEAR(halfway, 30.0f, 1e-3f);
  panel->SetActive(false);
  // The move has only 30 frames left, so 100 steps would finish it if hidden time counted.
  h.Step(100);
  EXPECT_EQ(Pos(g).x, halfway);
  EXPECT_EQ(Pos(hiddenAtStart).x, 0.0f);
  panel->SetActive(true);
  // 30 steps before hiding and 29 now make 59 of 60; the single step that follows completes the
  // move.
  h.Step(29);
  EXPECT_FALSE(done);
  h.Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(Pos(g).x, 60.0f);
  hiddenAtStart->SetActive(true);
  h.Step(29);
  EXPECT_EQ(Pos(hiddenAtStart).x, 0.0f) << "its delay had not run while it was hidden";
  // 29 + 31 = 60 steps while shown: 30 for the delay and 30 for the move.
  h.Step(31);
  EXPECT_EQ(Pos(hiddenAtStart).x, 60.0f);
}

TEST_F(TweenLifecycleTest, TweensOfDestroyedObjectsEndSilently) {
  auto* g = Make("g");
  auto* owner = Make("owner");
  int completions = 0, valuesAfterDestroy = 0;
  bool destroyed = false;
  Tween::MoveTo(g, {60, 0, 0}, 1).OnComplete([&] { ++completions; });
  // Adding the flag counts only the calls made once it is true; those of the first ten steps add
  // 0.
  Tween::Value(owner, 0, 1, 1, [&](float) { valuesAfterDestroy += destroyed; }).OnComplete([&] {
    ++completions;
  });
  h.Step(10);
  eng::Ref<eng::GameObject> handle(g);
  eng::Destroy(g);
  eng::Destroy(owner);
  destroyed = true;
  h.Step();  // the frame of the Destroy call: no further step
  EXPECT_FALSE(handle);
  EXPECT_EQ(Running(), 0);
  // Runs past the 60 frames both tweens would have needed, so a late completion would show up.
  h.Step(60);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(valuesAfterDestroy, 0);
}

TEST_F(TweenLifecycleTest, ShakesStayWithinTheirAmountAndReturnExactlyToTheStart) {
  auto* parent = Make("parent", {3, 4, 0});
  auto* g = Make("g", {5, 6, 0}, parent);
  // The parent's offset and the 20 degree turn make the rest pose non-zero, so a shake that ended
  // at zero or mixed up local and world space would fail.
  g->transform().SetLocalRotation(eng::EulerDegrees(0, 0, 20));
  const glm::vec3 restPos = g->transform().localPosition();
  const glm::quat restRot = g->transform().localRotation();
  // Both at once, as the UI kit's shake of a node does.
  Tween::ShakePosition(g, {30, 30, 0}, 0.5f);
  Tween::ShakeRotation(g, {0, 0, 30}, 0.5f);
  float farthest = 0, mostTurned = 0;
  // Covers 29 of the shake's 30 frames; the step after the loop is the last and must restore the
  // pose exactly.
  for (int i = 0; i < 29; ++i) {
    h.Step();
    const glm::vec3 off = g->transform().localPosition() - restPos;
    EXPECT_LE(std::abs(off.x), 30.0f + 1e-3f);
    EXPECT_LE(std::abs(off.y), 30.0f + 1e-3f);
    EXPECT_EQ(off.z, 0.0f);
    farthest = std::max(farthest, Distance(off, glm::vec3(0)));
    // Undoing the rest rotation first leaves only the shake's own turn, without the initial 20
    // degrees.
    const float turn = eng::ToEulerDegrees(glm::inverse(restRot) * g->transform().localRotation()).z;
    // Turns the upper half of the circle into negative angles: 350 becomes -10, which the 30
    // degree limit can be checked against.
    const float signedTurn = turn > 180 ? turn - 360 : turn;
    EXPECT_LE(std::abs(signedTurn), 30.0f + 1e-2f);
    mostTurned = std::max(mostTurned, std::abs(signedTurn));
  }
  EXPECT_GT(farthest, 5.0f) << "it did shake";
  EXPECT_GT(mostTurned, 5.0f);
  h.Step();
  EXPECT_EQ(g->transform().localPosition(), restPos);
  EXPECT_EQ(g->transform().localRotation(), restRot);
  EXPECT_EQ(Running(), 0);
}

TEST_F(TweenLifecycleTest, LoopingShakeKeepsShakingAndACountedOneEndsAtRest) {
  auto* endless = Make("endless", {1, 1, 0});
  auto* counted = Make("counted", {2, 2, 0});
  Tween::ShakePosition(endless, glm::vec3(0.05f), 0.5f).SetLoop(LoopType::Restart);
  // Three runs of 30 frames end at frame 90, well inside the 150 stepped below.
  Tween::ShakePosition(counted, glm::vec3(0.05f), 0.5f).SetLoop(LoopType::Restart, 3);
  float lateShake = 0;
  for (int i = 0; i < 150; ++i) {
    h.Step();
    EXPECT_LE(Distance(Pos(endless), {1, 1, 0}), 0.05f + 1e-5f);
    // Four runs fill indices 0 to 119, so from 120 on only the fifth counts.
    if (i >= 120) lateShake = std::max(lateShake, Distance(Pos(endless), {1, 1, 0}));
  }
  EXPECT_GT(lateShake, 0.01f) << "the fifth run still shakes";
  EXPECT_EQ(Pos(counted), glm::vec3(2, 2, 0));
  EXPECT_TRUE(Tween::IsTweening(endless));
  EXPECT_FALSE(Tween::IsTweening(counted));
}

TEST_F(TweenLifecycleTest, CallbacksMayStartAndStopTweensSafely) {
  auto* g = Make("g");
  auto* victim = Make("victim");
  std::vector<float> xs;
  // A chain: the second move starts from the first one's end, one frame after it.
  Tween::MoveTo(g, {30, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    Tween::MoveTo(g, {60, 0, 0}, 0.5f).SetEase(Ease::Linear);
  });
  // Made first, so it steps before the victim's tween and stops it in the same frame.
  Tween::Value(victim, 0, 1, 1, [&](float v) {
    // The value tween belongs to victim too, so this call also ends the very tween whose callback
    // is running.
    if (v > 0.25f) Tween::StopAll(victim);
  });
  Tween::MoveTo(victim, {60, 0, 0}, 1).SetEase(Ease::Linear);
  h.Step(30);
  EXPECT_EQ(Pos(g).x, 30.0f);
  // The chained move covers 30 units in 30 frames, so its first step lands on 31.
  h.Step();
  EXPECT_NEAR(Pos(g).x, 31.0f, 1e-3f);
  h.Step(29);
  EXPECT_EQ(Pos(g).x, 60.0f);
  EXPECT_LE(Pos(victim).x, 16.0f) << "stopped as soon as the value passed a quarter";
  EXPECT_EQ(Running(), 0);
}

TEST_F(TweenLifecycleTest, MovingARectTransformMovesItsWorldPosition) {
  auto* canvas = Make("canvas", {540, 960, 0});
  canvas->transform().MakeRect();
  canvas->transform().SetSizeDelta({1080, 1920});
  auto* panel = Make("panel", {}, canvas);
  panel->transform().MakeRect();
  panel->transform().SetAnchoredPosition({10, 20});
  const glm::vec3 home = Pos(panel);
  // MoveFrom takes the current position as its end and jumps to the given start at once, which is
  // why home is read beforehand and the next check needs no step.
  Tween::MoveFrom(panel, home + glm::vec3(540, 0, 0), 0.5f);
  EXPECT_LT(Distance(Pos(panel), home + glm::vec3(540, 0, 0)), 1e-3f);
  h.Step(30);
  EXPECT_LT(Distance(Pos(panel), home), 1e-3f);
  EXPECT_LT(Distance(glm::vec3(panel->transform().anchoredPosition(), 0), {10, 20, 0}), 1e-3f);
}

TEST_F(TweenLifecycleTest, CallsWithoutAnObjectMakeNoTween) {
  EXPECT_FALSE(Tween::MoveTo(nullptr, {1, 1, 1}).IsRunning());
  // The result of a refused call still accepts setters, so callers can chain without checking for
  // null.
  EXPECT_FALSE(Tween::ShakePosition(nullptr, {1, 1, 1}).SetLoop(LoopType::Restart).IsRunning());
  EXPECT_EQ(Tween::StopAll(nullptr), 0);
  EXPECT_TRUE(h.log().Contains("Tween.MoveTo: no object to tween"));
  EXPECT_EQ(Running(), 0);
}
