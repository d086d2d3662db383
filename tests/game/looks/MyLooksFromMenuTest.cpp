// "My looks" from the menu's doll gallery: a tap on a look chooses its girl and opens the game,
// and the wardrobe puts the look on as it starts, one undo step like any other wear.
#include <map>
#include <string>

#include "engine/core/AppInfo.hpp"
#include "game/looks/KeepLook.hpp"
#include "game/looks/LooksPanel.hpp"
#include "game/model/GameModel.hpp"
#include "tests/game/GameSceneFixture.hpp"
#include "tests/game/menu/MenuSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;
using game_test::MenuSceneFixture;

class MyLooksInTheMenuTest : public MenuSceneFixture {
 protected:
  MyLooksInTheMenuTest() { eng::AppInfo::SetDataDir(h.tempDir() / "data"); }
  ~MyLooksInTheMenuTest() override { eng::AppInfo::ClearOverrides(); }
};

TEST_F(MyLooksInTheMenuTest, ATapOnALookChoosesItsGirlAndOpensTheGameToWearIt) {
  game::GameModel& model = game::Model(h.engine());
  model.looks.Keep(*store, "girl_1", {{"dress", "dress_1"}}, "", game::NowMs());
  const long long id = model.looks.Keep(*store, "girl_3", {{"dress", "dress_2"}}, "", game::NowMs()).id;
  LoadMenu();
  menu().ShowPanel("Gallery");
  h.StepSeconds(0.6f);
  ASSERT_EQ(TopPanel(), "Gallery");
  ASSERT_TRUE(h.Tap("Canvas/Gallery/MyLooks"));
  h.Step(2);
  ASSERT_TRUE(Shown("Canvas/Gallery/LooksPanel"));
  ASSERT_TRUE(h.Tap("Canvas/Gallery/LooksPanel/Box/List/Content/Look0"));
  h.Step(3);
  ASSERT_TRUE(model.looks.toWear);
  EXPECT_EQ(model.looks.toWear->id, id) << "the newest card is the newest look";
  EXPECT_EQ(model.session.girlName, "girl_3");
  EXPECT_FALSE(h.engine().Find("Canvas/Gallery")) << "the game scene is loaded";
}

class ChosenLookTest : public GameSceneFixture {
 protected:
  ChosenLookTest() { eng::AppInfo::SetDataDir(h.tempDir() / "data"); }
  ~ChosenLookTest() override { eng::AppInfo::ClearOverrides(); }
};

TEST_F(ChosenLookTest, TheWardrobePutsTheChosenLookOnAsItStartsOnce) {
  StartGame();
  std::string dress, shoes;
  for (const std::string& id : model().catalogue.itemNames) {
    if (dress.empty() && id.rfind("dress_", 0) == 0 && model().unlocks.IsStored(id)) dress = id;
    if (shoes.empty() && id.rfind("shoes_", 0) == 0 && model().unlocks.IsStored(id)) shoes = id;
  }
  ASSERT_FALSE(dress.empty() || shoes.empty());
  model().looks.toWear = model().looks.Keep(*store, "girl_1", {{"dress", dress}, {"shoes", shoes}}, "", 1);
  LeaveAndReturn();  // to the menu, where the look was chosen, and back
  h.Step(3);         // the wardrobe's first frames

  const auto& worn = model().session.outfit.worn();
  EXPECT_EQ(worn.count("dress") ? worn.at("dress") : "", dress);
  EXPECT_EQ(worn.count("shoes") ? worn.at("shoes") : "", shoes);
  EXPECT_FALSE(model().looks.toWear) << "put on once";
  Tap(WardrobePath("SideButtons/UndoButton"));
  h.Step(2);
  EXPECT_FALSE(worn.count("dress") && !worn.at("dress").empty()) << "one undo takes it off";
}

}  // namespace
