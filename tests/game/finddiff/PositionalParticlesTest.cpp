// Turning a tap in screen pixels into the canvas position of the mini-game's effects.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.hpp"
#include "game/finddiff/PositionalParticleManager.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Builds a small canvas by hand and follows one tap through the conversion. The tap in pixels is
// multiplied by the canvas-to-screen ratios and given to the dummy, and the holder then takes over
// the dummy's world position. The ratios are worked out during the first frames, so the frames
// must be stepped before the tap is moved.
TEST(PositionalParticlesTest, ACanvasHalfTheScreenHalvesTheTapAndTheHolderFollowsTheDummy) {
  testing_support::Harness h;
  h.engine().SetScreenSize(1080, 1920);
  eng::GameObject* canvas = h.Create("Canvas");
  auto* c = canvas->AddComponent<eng::Canvas>();
  c->scaleFactor = 2.0f;  // 540 x 960 canvas units on a 1080 x 1920 screen
  c->Refresh();
  eng::GameObject* dummy = h.Create("Dummy", canvas);
  dummy->transform().MakeRect();
  // Both anchors in the zero corner make the anchored position count from there, as the tap does.
  dummy->transform().SetAnchors({0, 0}, {0, 0});
  eng::GameObject* holder = h.Create("Holder", canvas);
  holder->transform().MakeRect();
  auto* ppm = h.Create("Particles")->AddComponent<game::PositionalParticleManager>();
  ppm->cv = canvas;
  ppm->cursorDummy = dummy;
  // The third frame shows that the logging has ended, since the count below stays at 3.
  h.Step(3);
  EXPECT_FLOAT_EQ(ppm->GetXRatio(), 0.5f);
  EXPECT_FLOAT_EQ(ppm->GetYRatio(), 0.5f);
  EXPECT_EQ(h.log().Count("0.5 X RATIO"), 3) << "at the scene start and at the ends of the first two frames";
  EXPECT_TRUE(h.log().Contains("(1080.0, 1920.0)"));
  ppm->MoveToTap(holder, {540, 960}, game::PositionalParticleManager::Depth::Zero);
  // 540 and 960 times 0.5 give 270 and 480. The canvas scale of 2 turns them back into 540 and 960
  // in the world.
  EXPECT_EQ(dummy->transform().anchoredPosition(), glm::vec2(270, 480));
  const glm::vec3 at = holder->transform().position();
  EXPECT_NEAR(at.x, 540.0f, 0.01f) << "the dummy's world place is the tap on the screen";
  EXPECT_NEAR(at.y, 960.0f, 0.01f);
  EXPECT_EQ(at.z, 0.0f);
  h.engine().SetScreenSize(540, 960);
  h.Step(2);
  EXPECT_FLOAT_EQ(ppm->GetXRatio(), 0.5f) << "fixed after the second frame";
}

}  // namespace
