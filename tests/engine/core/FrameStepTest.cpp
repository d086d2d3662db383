// One frame of the game as every backend runs it: a frame that changed nothing is not shown.
#include "engine/core/FrameStep.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"

namespace {

TEST(FrameStep, AFrameThatChangedNothingIsNotPresentedAndTheStillFramesInARowAreCounted) {
  eng::Engine engine;
  eng::FrameStep step(engine);
  std::string calls;
  bool changes = true;
  step.SetBeforeFrame([&] { calls += 'b'; });
  step.SetAfterFrame([&] { calls += 'a'; });
  step.SetPresent([&] { calls += 'p'; });
  step.SetChangeCheck([&] {
    calls += 'c';
    return changes;
  });
  // Changed, still, still, changed.
  const bool pattern[] = {true, false, false, true};
  const long long stillAfter[] = {0, 1, 2, 0};
  for (size_t i = 0; i < std::size(pattern); ++i) {
    changes = pattern[i];
    step.Run(1.0f / 60.0f);
    EXPECT_EQ(step.unchangedFrames(), stillAfter[i]) << "frame " << i;
  }
  EXPECT_EQ(calls,
            "bacp"
            "bac"
            "bac"
            "bacp");
  EXPECT_EQ(step.framesRun(), 4) << "frames not shown still ran";
  EXPECT_EQ(engine.time().frameCount, 4);
}

}  // namespace
