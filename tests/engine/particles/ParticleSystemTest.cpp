/*
 * Runs one particle emitter on a small test canvas through bursts, steady emission, fading,
 * stopping, hiding and showing again. The fixture hands out an emitter with a fixed seed and each
 * test changes a few fields. It then steps the harness clock and reads the particle count, the
 * playing state or the pixels of a captured frame.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  testing_support::UiHarness h{216, 384};
  eng::GameObject* canvas = testing_support::MakeCanvas(h.engine());

  eng::ParticleSystem* Emitter(bool playOnAwake = false) {
    eng::GameObject* g = testing_support::MakeRect(h.engine(), canvas, "Confetti", {540, 960}, {0, 0});
    // Switched off while the component is added and set up, so that with playOnAwake the burst
    // starts at SetActive(true) with these values and not with the defaults.
    g->SetActive(false);
    auto* ps = g->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->burstCount = 25;
    ps->startLifetime = {0.5f, 1.0f};
    ps->startColor = {1, 0, 0, 1};
    ps->startColor2 = {1, 0, 0, 1};
    ps->randomSeed = 7;
    g->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleSystemTest, PlaySpawnsABurstThatDiesAfterItsLifetime) {
  eng::ParticleSystem* ps = Emitter();
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 25);
  EXPECT_TRUE(ps->isPlaying());
  h.StepSeconds(0.4f);
  EXPECT_EQ(ps->particleCount(), 25) << "nobody dies before the shortest lifetime";
  h.StepSeconds(0.7f);
  EXPECT_EQ(ps->particleCount(), 0) << "everyone dies by the longest lifetime";
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 25) << "a finished system plays again";
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnOnTheCanvasAroundTheEmitter) {
  eng::ParticleSystem* ps = Emitter();
  ps->gravity = {0, 0};
  ps->startSpeed = {0, 0};
  ps->startSize = {100, 100};  // canvas units: 20 screen pixels
  ps->Play();
  h.Step();
  auto frame = h.Capture();
  // The particles stand still and cover about x 98 to 118, so 30 pixels to the right the screen
  // stays black.
  EXPECT_EQ(frame->GetPixel(108, 192), (eng::Color32{255, 0, 0, 255}));
  EXPECT_EQ(frame->GetPixel(108 + 30, 192), (eng::Color32{0, 0, 0, 255}));

  // Fading out: drawn fainter late in life (one particle, so none overlap).
  ps->burstCount = 1;
  ps->startLifetime = {1, 1};
  ps->fadeOutStart = 0.5f;
  ps->Clear();
  ps->Stop();
  ps->Play();
  h.StepSeconds(0.75f);
  // At 0.75 of a one second life, half of the fade from 0.5 to 1 has passed: red at alpha 0.5 over
  // black is about 128.
  EXPECT_NEAR(h.Capture()->GetPixel(108, 192).r, 128, 10);
}

TEST_F(ParticleSystemTest, StopEndsEmittingAndHidingClears) {
  eng::ParticleSystem* ps = Emitter();
  ps->burstCount = 0;
  ps->rateOverTime = 60;
  ps->duration = 10;
  ps->startLifetime = {5, 5};
  ps->Play();
  h.StepSeconds(0.5f);
  // 60 a second for half a second gives 30, and the five second lifetime outlasts both steps.
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  ps->Stop();
  h.StepSeconds(0.5f);
  EXPECT_NEAR(ps->particleCount(), 30, 1) << "stopped: no new ones, the old ones live on";
  EXPECT_TRUE(ps->isPlaying());
  ps->gameObject().SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysEachTimeItIsShownAndLeavesTheGameRandomAlone) {
  eng::Random reference(1234);
  eng::ParticleSystem* ps = Emitter(true);
  EXPECT_EQ(ps->particleCount(), 25);
  ps->gameObject().SetActive(false);
  ps->gameObject().SetActive(true);
  EXPECT_EQ(ps->particleCount(), 25);
  h.Step(10);
  // Equal only while the engine's generator still stands at the start of the same sequence: one
  // draw by the particles would shift it.
  EXPECT_EQ(h.engine().random().Range(0, 1000000), reference.Range(0, 1000000));
}

}  // namespace
