// The town map of the shipped game scene: what it shows first, opening and entering the
// buildings, walking the road between them, the way back from the wardrobe, and a reload.
#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/SpriteRenderer.hpp"
#include "game/SceneTable.hpp"
#include "game/map/Building.hpp"
#include "game/map/EnterBuilding.hpp"
#include "game/map/PlayerMovement.hpp"
#include "game/map/UnlockNextBuilding.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;

// Plays the shipped scene through taps and stepped frames, from the map into the wardrobe and
// back. A tap on an open building makes it the current one; she walks to its entrance if she isn't
// there yet, and on arrival the map is hidden and the wardrobe opens at the stage with the
// building's number. Two kinds of state meet here: locks, road points and her position belong to
// the scene, while the current building lives in the model's session and outlasts a reload. Each
// test begins on a newly started map.
class TownMapTest : public GameSceneFixture {
 protected:
  void SetUp() override { StartOnMap(); }

  static std::string BuildingPath(int n) { return "Map/Buildings/Building" + std::to_string(n); }
  // The lookup is repeated on each call, so these helpers still work after a scene reload, when a
  // kept pointer would refer to an object of the old scene.
  game::Building& Shop(int n) { return *engine().Find(BuildingPath(n))->GetComponent<game::Building>(); }
  game::PlayerMovement& Walker() { return *engine().Find("Map/Girl")->GetComponent<game::PlayerMovement>(); }
  eng::GameObject& Map() { return *engine().Find(kMapPath); }
  eng::GameObject& EnterButton() { return *engine().Find("Map/UI/EnterButton"); }
  eng::GameObject& ToMapButton() { return *engine().Find(WardrobePath("ToMapButton")); }
  // Returns a reference, so a test can also choose a building directly, without a tap or a walk.
  int& Current() { return model().session.currentBuilding; }
  glm::vec3 GirlAt() { return engine().Find("Map/Girl")->transform().position(); }
  glm::vec3 EntranceOf(int n) { return Shop(n).entrancePoint->transform().position(); }
  void UnlockNext() { Tap("Map/UI/UnlockNextButton"); }
  // Runs frames until the walk under way has ended (at most `frames`).
  void WalkToEnd(int frames = 2000) {
    // The limit turns a walk that never ends into a failed check instead of a hanging test.
    for (int i = 0; i < frames && Walker().walking(); ++i) h.Step();
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the call still run.
    ASSERT_FALSE(Walker().walking()) << "the walk did not end";
    h.Step();
  }
  void ReturnToMap() {
    Tap(WardrobePath("ToMapButton"));
    ASSERT_TRUE(Map().activeSelf());
  }
  std::vector<std::string> Finishes() {
    std::vector<std::string> out;
    // A destination loses its tag for the length of the walk, so four names here mean that no walk
    // has left its destination changed.
    for (auto& p : Walker().roadPoints)
      if (p->tag() == "Finish") out.push_back(p->name());
    return out;
  }
};

TEST_F(TownMapTest, OpensOnTheMapWithOnlyTheBoutiqueOpen) {
  EXPECT_TRUE(Map().activeInHierarchy());
  EXPECT_FALSE(gm().gameObject().activeInHierarchy()) << "the wardrobe waits under the map";
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(model().session.lastUnlockedBuilding, 0);
  for (int n = 0; n < 4; ++n) {
    auto* renderer = Shop(n).gameObject().GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(Shop(n).locked, n != 0) << n;
    EXPECT_EQ(renderer->sprite->name, n == 0 ? "building_0" : "building_" + std::to_string(n) + "_locked");
  }
  EXPECT_EQ(GirlAt(), EntranceOf(0)) << "she starts at the boutique's door";
  EXPECT_EQ(Finishes(), (std::vector<std::string>{"Entrance0", "Entrance1", "Entrance2", "Entrance3"}));
  EXPECT_TRUE(EnterButton().activeInHierarchy());
}

TEST_F(TownMapTest, ATapOnALockedBuildingDoesNothing) {
  // The ad facade says "BANNER" every frame until the network is up; that is not the map's.
  auto mapLines = [&] {
    // The local copy makes sure that begin and end below belong to the same container.
    const auto texts = h.log().Texts();
    return std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t != "BANNER"; });
  };
  // Counted before the tap, so lines already logged while the scene started don't matter.
  const auto lines = mapLines();
  Tap(BuildingPath(2));
  EXPECT_EQ(mapLines(), lines) << "no log line";
  EXPECT_EQ(Current(), 0);
  EXPECT_FALSE(Walker().walking());
  EXPECT_TRUE(Map().activeSelf());
}

// A locked shop tells the player so: it shakes from side to side for a moment and the lock
// sound plays. It is back where it stands when the shake ends, when it is tapped again mid-shake
// and when the map is put away mid-shake.
TEST_F(TownMapTest, ATapOnALockedBuildingShakesItAndPlaysTheLockSound) {
  game::Building& locked = Shop(2);
  eng::Transform& at = engine().Find(BuildingPath(2))->transform();
  const glm::vec3 rest = at.localPosition();
  struct Case {
    const char* name;
    std::function<void()> midShake;
  };
  const Case cases[] = {
      {"left to end", [] {}},
      {"tapped again", [&] { Tap(BuildingPath(2)); }},
      {"map put away",
       [&] {
         Map().SetActive(false);
         EXPECT_FALSE(locked.IsShaking());
         EXPECT_EQ(at.localPosition(), rest) << "at rest at once";
         Map().SetActive(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int sounds = Plays("locked"), clicks = Plays("click");
    Tap(BuildingPath(2));
    EXPECT_EQ(Plays("locked"), sounds + 1);
    EXPECT_EQ(Plays("click"), clicks);
    EXPECT_TRUE(locked.IsShaking());
    float widest = 0;
    for (int i = 0; i < 8; ++i) {
      h.Step();
      widest = std::max(widest, std::abs(at.localPosition().x - rest.x));
      EXPECT_EQ(at.localPosition().y, rest.y) << "side to side only";
    }
    EXPECT_GT(widest, game::Building::kShakeWidth / 4) << "a shake the player sees";
    EXPECT_LE(widest, game::Building::kShakeWidth);
    c.midShake();
    h.StepSeconds(game::Building::kShakeSeconds + 0.1f);
    EXPECT_FALSE(locked.IsShaking());
    EXPECT_EQ(at.localPosition(), rest);
    EXPECT_TRUE(locked.locked);
    EXPECT_EQ(Current(), 0) << "she does not walk to a locked shop";
    EXPECT_FALSE(Walker().walking());
  }
}

TEST_F(TownMapTest, TappingTheCurrentBuildingEntersItAtOnce) {
  Tap(BuildingPath(0));
  EXPECT_TRUE(h.log().Contains("STAGECHANGE"));
  EXPECT_TRUE(h.log().Contains("STAGECHANGE1"));
  EXPECT_FALSE(Walker().walking()) << "no walk to where she already stands";
  EXPECT_FALSE(Map().activeSelf());
  EXPECT_TRUE(gm().gameObject().activeInHierarchy());
  // The stage number follows the building number, and building 0 opens on the dresses.
  EXPECT_EQ(gm().stage, 0);
  EXPECT_EQ(gm().CurrentCategory(), "dress");
}

TEST_F(TownMapTest, AGroundTapIsLoggedOnly) {
  h.TapPoint(900, 1100);  // meadow between the salon and the accessories shop
  EXPECT_TRUE(h.log().Contains("CLICKED PLANE"));
  EXPECT_FALSE(Walker().walking());
  EXPECT_TRUE(Map().activeSelf());
}

TEST_F(TownMapTest, UnlockNextOpensTheBuildingAfterTheCurrentOne) {
  // Opened out of turn, so the current building and the newest open one now point to different
  // successors: 0 + 1 = 1 and 2 + 1 = 3. The button must go by the first.
  Shop(2).UnlockBuilding();
  UnlockNext();
  EXPECT_FALSE(Shop(1).locked) << "after building 0 comes building 1, whatever else is open";
  EXPECT_FALSE(Shop(2).locked);
  EXPECT_TRUE(Shop(3).locked);
  EXPECT_EQ(model().session.lastUnlockedBuilding, 2) << "the newest open number never goes down";
  UnlockNext();  // building 1 is open already
  EXPECT_TRUE(Shop(3).locked);
  // The successor would be number 4, which doesn't exist, so the tap must change nothing.
  Current() = 3;
  UnlockNext();
  for (int n = 0; n < 3; ++n) EXPECT_FALSE(Shop(n).locked);
  EXPECT_TRUE(Shop(3).locked) << "after the last building nothing opens";
}

TEST_F(TownMapTest, WalkingToTheNextShopFollowsTheRoadAndEntersOnArrival) {
  UnlockNext();
  Tap(BuildingPath(1));
  // The session changes with the tap, long before she arrives.
  EXPECT_EQ(Current(), 1);
  ASSERT_TRUE(Walker().walking());
  EXPECT_FALSE(EnterButton().activeSelf()) << "the button is hidden while she walks";
  EXPECT_TRUE(h.log().Contains("-6.8  :  -3.75")) << "her height, then the destination's";
  // Her height is -6.8, so -6.02 lies in the band up to -3.75.
  EXPECT_TRUE(h.log().Contains("Point2 DIRECTION  1 roadPoints Y -6.02toPos Y -3.75"));
  EXPECT_TRUE(h.log().Contains("MoRE"));
  EXPECT_FALSE(h.log().Contains("STAGECHANGE"));

  // A tap on the destination while she walks does nothing: the button is hidden.
  Tap(BuildingPath(1));
  EXPECT_FALSE(h.log().Contains("STAGECHANGE"));

  // Along the way the points she passed drop out and she rocks; her height only rises.
  bool tilted = false;
  float lastY = GirlAt().y;
  int passed = 0;
  while (Walker().walking()) {
    h.Step();
    // This z is a part of the quaternion, the sine of half the angle, not degrees: 0.01 stands for
    // a tilt of about 1.1 degrees.
    tilted = tilted || std::abs(engine().Find("Map/Girl")->transform().rotation().z) > 0.01f;
    // The small allowance is for float rounding; the road between these two doors never leads
    // down.
    EXPECT_GE(GirlAt().y, lastY - 1e-5f);
    lastY = GirlAt().y;
    int hidden = 0;
    for (auto& p : Walker().roadPoints) hidden += !p->activeSelf();
    // The highest count has to be kept, since all points are shown again on arrival and a count
    // after the loop would be 0.
    passed = std::max(passed, hidden);
  }
  EXPECT_TRUE(tilted) << "she wobbles while walking";
  EXPECT_EQ(passed, 3) << "points 2, 3 and 4 lie between the two doors";
  // An exact comparison works because the last step lands on the entrance itself instead of
  // stopping near it.
  EXPECT_EQ(GirlAt(), EntranceOf(1));
  EXPECT_EQ(engine().Find("Map/Girl")->transform().rotation(), glm::quat(1, 0, 0, 0)) << "upright again";
  for (auto& p : Walker().roadPoints) EXPECT_TRUE(p->activeSelf()) << p->name();
  EXPECT_EQ(Finishes().size(), 4u) << "the destination is a \"Finish\" point again";
  EXPECT_TRUE(EnterButton().activeSelf()) << "the button comes back and stays";
  EXPECT_EQ(h.log().Count("STAGECHANGE1"), 1);
  EXPECT_FALSE(Map().activeSelf());
  EXPECT_EQ(gm().stage, 1);
  EXPECT_EQ(gm().CurrentCategory(), "hair");
}

TEST_F(TownMapTest, TheRoadLeadsFromShopToShopUpAndDown) {
  for (int n = 0; n < 3; ++n) Shop(n + 1).UnlockBuilding();
  // Starting from 0, the walk to 3 passes doors 1 and 2, the one down to 1 passes door 2, and the
  // last one down to 0 passes door 1. Those doors must not be taken for waypoints.
  const int order[] = {3, 1, 2, 0};  // past other doors, one up, one down
  for (int to : order) {
    Tap(BuildingPath(to));
    WalkToEnd();
    EXPECT_EQ(GirlAt(), EntranceOf(to)) << to;
    EXPECT_EQ(gm().stage, to);
    EXPECT_FALSE(h.log().Contains("No road point leads on towards the destination; the walk ends here"));
    if (to == 3) {
      EXPECT_FALSE(ToMapButton().activeSelf()) << "no way back from the last building";
    }
    Map().SetActive(true);  // also after the last building, which the game itself never leaves
  }
}

TEST_F(TownMapTest, OnlyTheLastBuildingHidesTheWayBack) {
  for (int n = 0; n < 3; ++n) Shop(n + 1).UnlockBuilding();
  auto* enter = EnterButton().GetComponent<game::EnterBuilding>();
  for (int n = 0; n < 4; ++n) {
    Map().SetActive(true);
    // Setting the number directly skips the walk, so this tests entering alone.
    Current() = n;
    enter->EnterCurrBuilding();
    EXPECT_EQ(gm().stage, n);
    EXPECT_EQ(ToMapButton().activeSelf(), n != 3) << n;
  }
}

TEST_F(TownMapTest, TheToMapButtonShowsTheMapAgainAndTheEnterButtonEntersTheCurrentShop) {
  Tap("Map/UI/EnterButton");
  ASSERT_FALSE(Map().activeSelf());
  ReturnToMap();
  EXPECT_FALSE(gm().gameObject().activeInHierarchy()) << "the map takes the wardrobe's place";
  Tap("Map/UI/EnterButton");
  // Each entry logs the line once, so two entries must give exactly two.
  EXPECT_EQ(h.log().Count("STAGECHANGE1"), 2);
  EXPECT_TRUE(gm().gameObject().activeInHierarchy());
}

// The wardrobe's open item list sets back to close it; once the map covers the wardrobe that
// would close a list nobody sees, so back on the map leaves for the menu at the first press.
TEST_F(TownMapTest, BackOnTheMapLeavesForTheMenuAtTheFirstPress) {
  for (bool visitFirst : {false, true}) {
    SCOPED_TRACE(visitFirst ? "after a shop visit" : "at start-up");
    StartOnMap();
    if (visitFirst) {
      Tap("Map/UI/EnterButton");
      ASSERT_NE(gm().CurrentCategory(), "") << "entering opens the stage's first list";
      ReturnToMap();
    }
    Back();
    h.Step();
    EXPECT_EQ(engine().activeScene(), 0);
  }
}

TEST_F(TownMapTest, ANewWalkEndsTheOneUnderWay) {
  // Both shops must be open, because a tap on a locked one would start no walk.
  Shop(1).UnlockBuilding();
  Shop(2).UnlockBuilding();
  Tap(BuildingPath(2));
  h.Step(30);
  // Were the first walk already over, the next tap would start an ordinary walk and test nothing
  // about replacing one.
  ASSERT_TRUE(Walker().walking());
  Tap(BuildingPath(1));
  EXPECT_TRUE(h.log().Contains("A new walk ends the one under way"));
  WalkToEnd();
  EXPECT_EQ(GirlAt(), EntranceOf(1));
  EXPECT_EQ(gm().stage, 1);
  // A walk that is cut short must not run its arrival, or the wardrobe would open for building 2
  // as well.
  EXPECT_EQ(h.log().Count("STAGECHANGE1"), 1) << "only the second walk enters";
  EXPECT_EQ(Finishes().size(), 4u) << "the first destination is a \"Finish\" point again";
  for (auto& p : Walker().roadPoints) EXPECT_TRUE(p->activeSelf()) << p->name();
}

TEST_F(TownMapTest, HidingTheMapMidWalkPutsHerAtTheDestination) {
  UnlockNext();
  Tap(BuildingPath(1));
  h.Step(10);
  // She is a child of the map, so hiding it deactivates her too, and that ends the walk.
  Map().SetActive(false);
  EXPECT_FALSE(Walker().walking());
  Map().SetActive(true);
  h.Step();
  // She must not be left standing between two doors, as the session already names building 1 as
  // the current one.
  EXPECT_EQ(GirlAt(), EntranceOf(1));
  EXPECT_TRUE(EnterButton().activeSelf());
  EXPECT_EQ(Finishes().size(), 4u);
}

TEST_F(TownMapTest, AReloadStartsTheMapOverAtTheBoutique) {
  UnlockNext();
  Tap(BuildingPath(1));
  WalkToEnd();
  ReturnToMap();
  UnlockNext();
  ASSERT_EQ(model().session.lastUnlockedBuilding, 2);
  game::LoadScene(engine(), "menu");
  h.Step(2);
  StartOnMap();
  for (int n = 0; n < 4; ++n) EXPECT_EQ(Shop(n).locked, n != 0) << n;
  EXPECT_EQ(model().session.lastUnlockedBuilding, 0);
  EXPECT_EQ(Current(), 0) << "she stands at the boutique's door again";
  EXPECT_EQ(GirlAt(), EntranceOf(0));
  EXPECT_TRUE(Map().activeSelf());
}

// After a visit to any shop and a trip to the menu, the enter button, the open shops and the
// "open the next shop" button agree: nothing enters a locked shop, no stage is left without
// its way back, and the next shop is the one after the boutique.
TEST_F(TownMapTest, AfterAReloadPlayAndOpenNextStartFromTheBoutique) {
  for (int visited : {1, 3}) {
    SCOPED_TRACE("visited shop " + std::to_string(visited));
    for (int n = 1; n <= visited; ++n) Shop(n).UnlockBuilding();
    Tap(BuildingPath(visited));
    WalkToEnd();
    ASSERT_EQ(gm().stage, visited);
    game::LoadScene(engine(), "menu");
    h.Step(2);
    StartOnMap();

    Tap("Map/UI/EnterButton");
    EXPECT_EQ(gm().stage, 0) << "Play enters the open boutique, not a locked shop";
    EXPECT_TRUE(ToMapButton().activeSelf()) << "and the way back to the map is there";
    ReturnToMap();
    UnlockNext();
    EXPECT_FALSE(Shop(1).locked) << "the next shop is the one after the boutique";
    for (int n = 2; n < 4; ++n) EXPECT_TRUE(Shop(n).locked) << n;
  }
}

}  // namespace
