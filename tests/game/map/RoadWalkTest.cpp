// Walking on a small hand-made road: which point is the next waypoint (height band, ties,
// hidden and "Finish" points), step length and the frame a waypoint is reached, and a road
// that leads nowhere.
#include <gtest/gtest.h>

#include "engine/core/TypeInfo.hpp"
#include "game/GameTypes.hpp"
#include "game/map/GirlWobble.hpp"
#include "game/map/PlayerMovement.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Puts a walker on roads of a few points, so that each choice of waypoint can be worked out by
// hand. A test adds points with `Point`, calls `Move` with the destination, then reads the
// heading, the direction and the log, or steps frames to follow her. `Move` chooses the first
// waypoint and makes the first step itself, so much can be checked without a frame. The
// destination must be among the road points as well, because it is found by the same search as the
// others. When a walk ends, the points, the tag and the button must be as they were before it.
class RoadWalkTest : public ::testing::Test {
 protected:
  RoadWalkTest() {
    game::RegisterGameTypes();
    girl = h.Create("Girl");
    girl->AddComponent<game::GirlWobble>();
    walker = girl->AddComponent<game::PlayerMovement>();
    button = h.Create("EnterButton");
    walker->enterBuildingButton = button;
    h.Step();  // Start: the walker fetches its wobble
  }
  eng::GameObject* Point(const std::string& name, glm::vec2 at, const std::string& tag = "Untagged") {
    eng::GameObject* p = h.Create(name);
    p->transform().SetPosition({at, 0});
    p->SetTag(tag);
    // The order of the calls is the order of the search, which decides ties and which log lines
    // appear.
    walker->roadPoints.push_back(p);
    return p;
  }
  std::string Heading() const { return walker->nextTarget() ? walker->nextTarget()->name() : "none"; }

  testing_support::Harness h;
  eng::GameObject* girl = nullptr;
  eng::GameObject* button = nullptr;
  game::PlayerMovement* walker = nullptr;
};

TEST_F(RoadWalkTest, TheNearestPointInTheHeightBandIsTheNextWaypoint) {
  Point("below", {0, -0.5f});             // nearest, but below her: outside the band
  Point("far", {3, 2});                   // in the band, farther
  Point("near", {1, 1});                  // in the band, nearer
  Point("above", {0, 6});                 // above the destination: outside
  Point("door", {0.5f, 0.5f}, "Finish");  // nearest of all, another building's door
  eng::GameObject* to = Point("to", {0, 5}, "Finish");
  // She stands at height 0 and the goal at 5, so only points from 0 to 5 count. Their distances
  // are 3.61 for "far", 1.41 for "near" and 5 for "to".
  walker->Move(to);
  EXPECT_EQ(Heading(), "near");
  EXPECT_EQ(walker->direction, 1);
  EXPECT_EQ(to->tag(), "Untagged") << "the destination can be chosen during the walk";
  EXPECT_FALSE(button->activeSelf());
  EXPECT_TRUE(h.log().Contains("0  :  5"));
  // "below" gets its line although its height rules it out; "door" gets none, as its tag drops it
  // earlier.
  EXPECT_TRUE(h.log().Contains("below DIRECTION  1 roadPoints Y -0.5toPos Y 5"));
  EXPECT_FALSE(h.log().Contains("door DIRECTION  1 roadPoints Y 0.5toPos Y 5")) << "never a candidate";
  // "below" did not lower the best distance, so "far" (first in the list) was still a candidate.
  EXPECT_TRUE(h.log().Contains("far DIRECTION  1 roadPoints Y 2toPos Y 5"));
  EXPECT_EQ(h.log().Count("MoRE"), 2) << "far, then near, were taken";
}

TEST_F(RoadWalkTest, WaypointChoiceCases) {
  struct Case {
    const char* what;
    glm::vec2 to;
    std::vector<std::pair<glm::vec2, bool>> points;  // position, shown
    const char* expected;
  };
  // In the tie both points are 1.41 away and the later one must not replace the first. In the
  // level case the band shrinks to height 0, so the point at 0.1 is out although it is nearer. In
  // the last case the band ends at 1, below the point at 3.
  const std::vector<Case> cases = {
      {"a tie goes to the earlier point", {0, 4}, {{{-1, 1}, true}, {{1, 1}, true}}, "p0"},
      {"a hidden point is never taken", {0, 4}, {{{0, 1}, false}, {{0, 2}, true}}, "p1"},
      {"walking down takes the band below",
       {0, -4},
       {{{0, 1}, true}, {{0, -2}, true}, {{0, -1}, true}},
       "p2"},
      {"level: only points at her height", {4, 0}, {{{1, 0.1f}, true}, {{2, 0}, true}}, "p1"},
      {"the destination itself when nearest", {0, 1}, {{{0, 3}, true}}, "to"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    girl->SetActive(false);  // ends the previous case's walk
    girl->SetActive(true);
    // Only after the walk has ended may its points go, since ending it shows them again and
    // restores the tag. The list is cleared before the next frame so that it holds no destroyed
    // points.
    for (auto& p : walker->roadPoints) eng::Destroy(p.get());
    walker->roadPoints.clear();
    h.Step();
    // This has to come after the reset above, because hiding her during a walk moves her to its
    // destination.
    girl->transform().SetPosition({0, 0, 0});
    for (size_t i = 0; i < c.points.size(); ++i)
      Point("p" + std::to_string(i), c.points[i].first)->SetActive(c.points[i].second);
    eng::GameObject* to = Point("to", c.to, "Finish");
    walker->Move(to);
    EXPECT_EQ(Heading(), c.expected);
    // A level walk counts as upward, so its direction is 1 as well.
    EXPECT_EQ(walker->direction, c.to.y < 0 ? -1 : 1);
  }
}

TEST_F(RoadWalkTest, StepsOfAFixedLengthAndTheWaypointChangesTheFrameAfterLanding) {
  eng::GameObject* mid = Point("mid", {0, 0.12f});
  eng::GameObject* to = Point("to", {0, 0.3f}, "Finish");
  walker->Move(to);
  // The step is 0.05, so the heights run 0.05, 0.10, and then 0.12, as only 0.02 is left to "mid".
  EXPECT_FLOAT_EQ(girl->transform().position().y, 0.05f) << "the first step is made in the tap's frame";
  h.Step();
  EXPECT_FLOAT_EQ(girl->transform().position().y, 0.10f);
  h.Step();
  EXPECT_FLOAT_EQ(girl->transform().position().y, 0.12f) << "closer than a step: she lands on it";
  EXPECT_TRUE(mid->activeSelf());
  h.Step();
  EXPECT_FALSE(mid->activeSelf()) << "reached at the start of the next frame";
  EXPECT_FLOAT_EQ(girl->transform().position().y, 0.17f) << "and that frame steps towards the next one";
  EXPECT_EQ(Heading(), "to");
  // From 0.17 she goes to 0.22, 0.27 and 0.30, and arrival is noticed one frame later. The limit
  // of ten only keeps a walk that never ends from hanging the test.
  for (int i = 0; i < 10 && walker->walking(); ++i) h.Step();
  EXPECT_FALSE(walker->walking());
  EXPECT_TRUE(mid->activeSelf()) << "all points are shown again on arrival";
  EXPECT_EQ(to->tag(), "Finish");
  EXPECT_TRUE(button->activeSelf());
  EXPECT_FALSE(h.log().Contains("STAGECHANGE")) << "without an enter-building component the walk just ends";
}

// A step is a length per frame: neither a slow or fast frame nor the game's time scale makes it
// longer or shorter.
TEST_F(RoadWalkTest, TheStepIsTheSameAtAnyFrameTimeAndTimeScale) {
  eng::GameObject* to = Point("to", {0, 5}, "Finish");
  struct Case {
    float frameSeconds, timeScale;
  };
  for (const Case c : {Case{1.0f / 30, 1}, Case{1.0f / 144, 1}, Case{1.0f / 60, 0.5f}, Case{0.25f, 1}}) {
    SCOPED_TRACE(testing::Message() << c.frameSeconds << " s frames at time scale " << c.timeScale);
    girl->transform().SetPosition({0, 0, 0});
    h.engine().SetTimeScale(c.timeScale);
    walker->Move(to);
    for (int frame = 1; frame <= 3; ++frame) {
      EXPECT_NEAR(girl->transform().position().y, 0.05f * frame, 1e-5f);
      h.engine().Step(c.frameSeconds);
    }
  }
  h.engine().SetTimeScale(1);
}

TEST_F(RoadWalkTest, ARoadThatLeadsNowhereEndsTheWalkWhereSheStands) {
  Point("behind", {0, -1});
  eng::GameObject* to = Point("to", {0, 5}, "Finish");
  to->SetActive(false);  // the destination itself cannot be taken either
  // "behind" lies below the band from 0 to 5 and "to" is hidden, so the search finds nothing.
  walker->Move(to);
  // No frame has been stepped: the walk must end within `Move` itself.
  EXPECT_FALSE(walker->walking());
  EXPECT_TRUE(h.log().Contains("No road point leads on towards the destination; the walk ends here"));
  EXPECT_EQ(girl->transform().position(), glm::vec3(0.0f));
  EXPECT_TRUE(girl->activeSelf()) << "she is not taken for a waypoint and hidden";
  EXPECT_TRUE(button->activeSelf());
  // The test hid this point itself, yet the end of the walk shows every road point again.
  EXPECT_TRUE(to->activeSelf());
  EXPECT_EQ(to->tag(), "Finish");
}

}  // namespace
