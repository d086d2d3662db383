/*
 * Checks EaseValue against what a tween relies on: exact ends, clamping outside 0 to 1, steady
 * progress and the expected shapes. Two tests walk kAllEases, and Overshoots takes the Back curves
 * out of the one that demands a rising value within the range. Those curves get a test of their
 * own, which measures how far they leave it.
 */
#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <vector>

using eng::Ease;
using eng::EaseValue;

namespace {

// Kept by hand: a curve missing here is skipped by both loops without any failure.
const std::vector<Ease> kAllEases = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                                     Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                                     Ease::OutSine,   Ease::InOutSine, Ease::InExpo,     Ease::OutExpo,
                                     Ease::InOutExpo, Ease::InBack,    Ease::OutBack,    Ease::InOutBack};

bool Overshoots(Ease e) {
  return e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack;
}

}  // namespace

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOneAndClampsOutsideTheRun) {
  for (Ease e : kAllEases) {
    SCOPED_TRACE(int(e));
    EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
    // Continuous at the ends: no visible jump on the last frame.
    EXPECT_NEAR(EaseValue(e, 0.999f), 1.0f, 0.02f);
    EXPECT_NEAR(EaseValue(e, 0.001f), 0.0f, 0.02f);
  }
}

TEST(EaseTest, CurvesWithoutOvershootNeverGoBackwardsNorLeaveTheRange) {
  for (Ease e : kAllEases) {
    if (Overshoots(e)) continue;
    SCOPED_TRACE(int(e));
    // Carries the last sample forward, so each of the 1000 steps is compared with the one before;
    // equal neighbours are allowed.
    float previous = 0.0f;
    for (int i = 1; i <= 1000; ++i) {
      const float v = EaseValue(e, i / 1000.0f);
      ASSERT_GE(v, previous) << "at t = " << i / 1000.0f;
      ASSERT_LE(v, 1.0f);
      previous = v;
    }
  }
}

TEST(EaseTest, ShapesMatchTheirNames) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked values at t = 0.5: OutQuad is 1 - 0.5 * 0.5 = 0.75, InExpo is 2^-5 = 0.03125, OutExpo
  // is 1 - 2^-5 = 0.96875, and OutSine is the sine of 45 degrees.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.5f, 0.5f},     {Ease::InOutSine, 0.5f, 0.5f},   {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::OutExpo, 0.5f, 0.96875f}, {Ease::InExpo, 0.5f, 0.03125f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << int(c.ease);
}

TEST(EaseTest, OutBackOvershootsAndInBackDipsBelowZero) {
  float highest = 0, lowest = 0;
  for (int i = 1; i < 100; ++i) {
    highest = std::max(highest, EaseValue(Ease::OutBack, i / 100.0f));
    lowest = std::min(lowest, EaseValue(Ease::InBack, i / 100.0f));
  }
  // The peak is sampled in steps of 0.01, so the tolerance also covers a true extreme lying
  // between two samples.
  EXPECT_NEAR(highest, 1.1f, 0.01f);
  EXPECT_NEAR(lowest, -0.1f, 0.01f);
}
