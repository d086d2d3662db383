// The rocking of the girl's figure and of the newest open building: targets, timing, the stop
// and what showing and hiding do.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/MathUtil.hpp"
#include "game/GameTypes.hpp"
#include "game/map/Building.hpp"
#include "game/map/GirlWobble.hpp"
#include "game/map/TextWobble.hpp"
#include "game/model/GameModel.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Steps a harness frame by frame and reads the tilt around the z axis to check how the girl and
// the buildings rock. The girl's swing is started and stopped by direct calls, while a building
// rocks by itself according to the newest open number in the game model and the moment its map is
// shown. Components are set up before the first step, because that step runs their start. Angles
// that may lean either way go through Signed before they are compared.
float TiltDegrees(const eng::GameObject& g) {
  return eng::ToEulerDegrees(g.transform().rotation()).z;
}
// Degrees in -180..180.
float Signed(float degrees) {
  // A reading of 350 becomes -10, so a lean to the right compares as less than zero; 180 and below
  // stay as they are.
  return degrees > 180 ? degrees - 360 : degrees;
}

class WobbleTest : public ::testing::Test {
 protected:
  WobbleTest() { game::RegisterGameTypes(); }
  testing_support::Harness h;
};

TEST_F(WobbleTest, TheGirlSwingsFromSideToSideAndStandsUprightWhenStopped) {
  eng::GameObject* girl = h.Create("Girl");
  // A rest angle other than zero lets the check after the stop tell a return to the starting
  // rotation from a reset to 0.
  girl->transform().SetRotation(eng::EulerDegrees(0, 0, 3));
  auto* wobble = girl->AddComponent<game::GirlWobble>();
  h.Step();  // Start: the rest rotation is taken
  wobble->StartWobble();
  EXPECT_NEAR(Signed(TiltDegrees(*girl)), 3, 1e-3) << "nothing moves before the end of the frame";
  h.Step();
  // From a lean to the left (+3) the first target is the right side, -10 degrees.
  float lowest = 0, highest = 0;
  // Thirty frames must be enough to reach both sides, as the extremes are compared with -10 and 10
  // to within 0.05.
  for (int i = 0; i < 30; ++i) {
    h.Step();
    lowest = std::min(lowest, Signed(TiltDegrees(*girl)));
    highest = std::max(highest, Signed(TiltDegrees(*girl)));
  }
  EXPECT_NEAR(lowest, -10, 0.05f);
  EXPECT_NEAR(highest, 10, 0.05f);
  wobble->StopWobble();
  EXPECT_NEAR(Signed(TiltDegrees(*girl)), 3, 1e-3) << "back to her rotation at the scene's start";
  const float after = TiltDegrees(*girl);
  h.Step(5);
  EXPECT_EQ(TiltDegrees(*girl), after) << "every swing has stopped";
}

TEST_F(WobbleTest, AHalfSwingTakesTimeBetweenWobble) {
  eng::GameObject* girl = h.Create("Girl");
  auto* wobble = girl->AddComponent<game::GirlWobble>();
  wobble->timeBetweenWobble = 0.5f;
  wobble->intensity = 20;
  h.Step();
  wobble->StartWobble();
  h.Step();  // the swing starts at the end of this frame
  // Half of the 0.5 s swing from 0 to -20 puts her near -10; the bounds of -15 and -5 leave room
  // for easing.
  h.StepSeconds(0.25f);
  const float half = Signed(TiltDegrees(*girl));
  EXPECT_LT(half, -5);
  EXPECT_GT(half, -15) << "half-way in time is about half-way in angle";
  // Now 0.75 s into the motion: -20 was reached at 0.5 s, and half of the next swing brings her
  // back to about 0.
  h.StepSeconds(0.5f);
  EXPECT_NEAR(Signed(TiltDegrees(*girl)), 0, 5) << "half-way back from -20 towards +20";
}

class BuildingWobbleTest : public WobbleTest {
 protected:
  BuildingWobbleTest() {
    map = h.Create("Map");
    for (int n = 0; n < 2; ++n) {
      // Both buildings are children of the map, so switching the map off and on hides and shows
      // them together.
      eng::GameObject* g = h.Create("Building" + std::to_string(n), map);
      auto* b = g->AddComponent<game::Building>();
      b->buildingNumber = n;
      g->AddComponent<game::TextWobble>();
      shops.push_back(g);
    }
  }
  int& Newest() { return game::Model(h.engine()).session.lastUnlockedBuilding; }
  eng::GameObject* map = nullptr;
  std::vector<eng::GameObject*> shops;
};

TEST_F(BuildingWobbleTest, OnlyTheNewestOpenBuildingRocksAndAHiddenMapKeepsItsTilt) {
  h.Step(10);
  EXPECT_NE(TiltDegrees(*shops[0]), 0) << "building 0 is the newest after a scene load";
  EXPECT_EQ(TiltDegrees(*shops[1]), 0);

  shops[1]->GetComponent<game::Building>()->UnlockBuilding();
  ASSERT_EQ(Newest(), 1);
  h.Step(3);
  EXPECT_EQ(TiltDegrees(*shops[1]), 0) << "opened while the map shows: it waits for the next showing";

  const float swinging = TiltDegrees(*shops[0]);
  // Without a tilt at this moment, the next check could not tell a kept angle from one reset to
  // upright.
  ASSERT_NE(swinging, 0);
  map->SetActive(false);
  const float tilt = TiltDegrees(*shops[0]);
  EXPECT_EQ(tilt, swinging) << "hiding leaves the tilt it had, not upright";
  h.Step(5);
  EXPECT_EQ(TiltDegrees(*shops[0]), tilt) << "hiding stops the swing where it is";

  // Showing the map again is what hands the rocking over to building 1, which became the newest
  // while the map was still visible.
  map->SetActive(true);
  h.Step(5);
  EXPECT_EQ(TiltDegrees(*shops[0]), tilt) << "no longer the newest: it keeps its tilt";
  EXPECT_NE(TiltDegrees(*shops[1]), 0) << "the newest one rocks now";
}

}  // namespace
