// Particle effects that start each time their object is shown.
#include "game/audio/OnEnablePlay.hpp"

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.hpp"
#include "tests/support/Harness.hpp"

namespace {

TEST(OnEnablePlayTest, BothStartTheirEffectsOnEveryShow) {
  testing_support::Harness h;
  auto* single = h.Create("Single")->AddComponent<eng::ParticleSystem>();
  auto* a = h.Create("A")->AddComponent<eng::ParticleSystem>();
  auto* b = h.Create("B")->AddComponent<eng::ParticleSystem>();
  // Silences all three first, so that any playing seen later was started by the panel.
  for (auto* ps : {single, a, b}) {
    ps->playOnAwake = false;
    ps->Stop();
    ps->Clear();
  }
  // The panel stays hidden while its components receive their effects, so the first show already
  // finds them set.
  eng::GameObject* panel = h.Create("Panel");
  panel->SetActive(false);
  panel->AddComponent<game::OnEnablePlay>()->ps = single;
  panel->AddComponent<game::PlayParticlesOnEnable>()->particles = {a, b};
  for (int show = 0; show < 3; ++show) {
    panel->SetActive(true);
    // Checked without a frame in between: the effects start during SetActive itself.
    for (auto* ps : {single, a, b}) EXPECT_TRUE(ps->isPlaying()) << "show " << show;
    panel->SetActive(false);
    // Stopped and emptied by hand, so the next round proves a fresh start and not a leftover from
    // this one.
    for (auto* ps : {single, a, b}) {
      ps->Stop();
      ps->Clear();
      EXPECT_FALSE(ps->isPlaying());
    }
    h.Step();
  }
}

}  // namespace
