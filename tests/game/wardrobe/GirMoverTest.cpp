// The doll's zoom in and out, and objects that slide into place.
#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.hpp"
#include "game/wardrobe/GirMover.hpp"
#include "tests/support/Harness.hpp"

namespace {

class GirMoverTest : public ::testing::Test {
 protected:
  GirMoverTest() {
    eng::TweenSystem::Install(h.engine());
    eng::GameObject* point = h.Create("ZoomPoint");
    point->transform().SetPosition({0, -600, 0});
    eng::GameObject* doll = h.Create("Doll");
    doll->transform().SetPosition({10, 20, 0});
    mover = doll->AddComponent<game::GirMover>();
    mover->movetopoint = point;
    h.Step();  // Start: the home position is taken
  }
  glm::vec3 Pos() { return mover->transform().position(); }
  float Scale() { return mover->transform().localScale().x; }

  testing_support::Harness h;
  game::GirMover* mover;
};

TEST_F(GirMoverTest, ZoomInOnceAndBackHome) {
  EXPECT_EQ(mover->startPos, glm::vec3(10, 20, 0));
  mover->ScaleDown();  // not zoomed: nothing happens
  EXPECT_FLOAT_EQ(Scale(), 1.0f);

  mover->ScaleUp();
  EXPECT_FLOAT_EQ(Scale(), 3.0f);
  EXPECT_EQ(Pos(), glm::vec3(0, -600, 0)) << "the doll comes from the zoom point";
  h.StepSeconds(1.0f);
  glm::vec3 gliding = Pos();
  mover->ScaleUp();  // already zoomed: the glide goes on undisturbed
  h.Step();
  EXPECT_GT(Pos().y, gliding.y);
  EXPECT_FLOAT_EQ(Scale(), 3.0f);

  // Zooming out in the middle of the glide stops it where it is and shrinks the doll over
  // three seconds, then sets it home.
  mover->ScaleDown();
  glm::vec3 stopped = Pos();
  h.StepSeconds(1.5f);
  EXPECT_EQ(Pos(), stopped);
  EXPECT_GT(Scale(), 1.0f);
  EXPECT_LT(Scale(), 3.0f);
  h.StepSeconds(1.6f);
  EXPECT_EQ(Pos(), mover->startPos);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(mover->scaled);
}

TEST(MoveFromTest, SlidesInFromBehindOverTwoAndAHalfSeconds) {
  testing_support::Harness h;
  eng::TweenSystem::Install(h.engine());
  eng::GameObject* g = h.Create("Panel");
  g->transform().SetPosition({100, 200, 0});
  g->AddComponent<game::MoveFrom>();
  h.Step();
  EXPECT_NEAR(g->transform().position().z, -1000.0f, 1.0f);
  EXPECT_FLOAT_EQ(g->transform().position().x, 100.0f);
  h.StepSeconds(2.5f);
  EXPECT_NEAR(g->transform().position().z, 0.0f, 1e-3f);
}

}  // namespace
