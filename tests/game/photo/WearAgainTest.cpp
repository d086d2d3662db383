// "Wear again" from the doll gallery, through the shipped game and menu scenes: a photo keeps what
// she wore; its enlarged view offers the look (a photo without one offers nothing), puts it on
// when the wardrobe next starts as one undo step, leaving out what is locked now or gone and
// saying so; deleting the photo takes its look away.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "engine/ui/FocusControls.hpp"
#include "game/SceneTable.hpp"
#include "game/looks/LooksPanel.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/photo/DollGallery.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "game/photo/PhotoLooks.hpp"
#include "game/photo/PhotoNotice.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace game_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kViewer = "Canvas/Gallery/ViewerArea/Enhanced";
constexpr const char* kWearAgain = "Canvas/Gallery/ViewerArea/Enhanced/WearAgain";

// The game scene and, unlike the other game tests, the shipped menu scene too.
class WearAgainTest : public GameSceneFixture {
 protected:
  WearAgainTest() {
    eng::AppInfo::SetDataDir(h.tempDir() / "data");
    eng::AppInfo::SetCacheDir(h.tempDir() / "cache");
    const game::SceneEntry& menu = *game::SceneTable::Find("menu");
    engine().RegisterScene(menu.number,
                           eng::SceneFile::Loader(eng::Resources::Root(), std::string(menu.file)));
  }
  ~WearAgainTest() override { eng::AppInfo::ClearOverrides(); }

  bool Shown(const std::string& path) {
    eng::GameObject* g = engine().Find(path);
    return g && g->activeInHierarchy();
  }
  std::string Item(const std::string& category, int skip = 0, bool locked = false) {
    for (auto& i : gm().clothes)
      if (i->categoryName == category && i->unlocked() != locked && !i->present && skip-- == 0) return i->id;
    return "";
  }
  std::string WornOn(const std::string& layer) {
    const auto& worn = model().session.outfit.worn();
    return worn.count(layer) ? worn.at(layer) : "";
  }
  // The menu's doll gallery, as the menu's gallery button opens it.
  void OpenGallery() {
    game::LoadScene(engine(), "menu");
    h.Step(3);
    engine().FindObjectOfType<game::MenuManager>()->ShowPanel("Gallery");
    h.StepSeconds(0.6f);
    ASSERT_TRUE(Shown("Canvas/Gallery"));
  }
  // Enlarges the gallery's `i`th picture (0: the newest).
  void Enlarge(size_t i) {
    std::vector<game::DollGalleryEnhanceImage*> cells;
    engine().Find("Canvas/Gallery/List/Content")->GetComponentsInChildren(cells);
    ASSERT_GT(cells.size(), i);
    const eng::Rect r = cells[i]->transform().worldRect();
    h.TapPoint(r.x + r.width / 2, r.y + r.height / 2);
    h.Step(2);
    ASSERT_TRUE(Shown(kViewer));
  }
  // A tap on "Wear again", and the wardrobe as the player reaches it: the game loads on the town
  // map, she enters the shop.
  void WearAgainAndEnter() {
    ASSERT_TRUE(h.Tap(kWearAgain));
    h.Step(3);
    ASSERT_EQ(engine().activeScene(), game::SceneTable::Number("game"));
    engine().Find(kMapPath)->SetActive(false);
    h.Step(3);
  }
  fs::path Picture(int n) { return game::DollGalleryPicturePath(n); }
  void WritePhoto(int n) {
    eng::Texture t(90, 160);
    t.Fill({120, 180, 220, 255});
    fs::create_directories(eng::AppInfo::DataDir());
    ASSERT_TRUE(eng::WritePngFile(Picture(n), t));
  }
  std::string Notice() {
    return engine().Find(WardrobePath("LookNotice"))->GetComponent<game::PhotoNotice>()->shown();
  }
};

TEST_F(WearAgainTest, APhotoKeepsHerLookAndWearAgainPutsItOnInOneUndoStep) {
  model().session.girlName = "girl_3";
  StartGame();
  const std::string dress = Item("dress", 1), shoes = Item("shoes");
  ASSERT_FALSE(dress.empty() || shoes.empty());
  gm().OnChooseItem(ItemButton(dress));
  ASSERT_EQ(WornOn("dress"), dress);
  const std::map<std::string, std::string> wornThen = model().session.outfit.worn();
  Tap(WardrobePath("TopBar/CameraButton"));
  h.Step(4);
  ASSERT_TRUE(fs::exists(Picture(0)));

  // The look is in the settings store with the picture: the girl and every item she wore.
  const auto look = game::PhotoLooks::Find(*store, Picture(0));
  ASSERT_TRUE(look);
  EXPECT_EQ(look->girl, "girl_3");
  EXPECT_EQ(look->items, game::Looks::Recorded(wornThen));
  EXPECT_EQ(look->items.at("dress"), dress);

  // The final frame's way to the gallery; the photo enlarged offers its look, to a finger and to
  // the keyboard's focus, with a click.
  Tap("Canvas/Photo/FinalFrame/Gallery/Icon");
  h.StepSeconds(1.6f);
  ASSERT_TRUE(Shown("Canvas/Gallery"));
  model().session.girlName = "girl_1";  // she chose another girl meanwhile
  Enlarge(0);
  ASSERT_TRUE(Shown(kWearAgain));
  EXPECT_TRUE(eng::FocusControlOf(engine(), *engine().Find(kWearAgain))) << "the focus ring cannot reach it";
  const int clicks = Plays("click");
  WearAgainAndEnter();
  EXPECT_GT(Plays("click"), clicks);
  EXPECT_EQ(model().session.girlName, "girl_3") << "the photo's girl";

  EXPECT_EQ(WornOn("dress"), dress);
  for (const auto& [layer, id] : look->items) EXPECT_EQ(WornOn(layer), id) << layer;
  EXPECT_FALSE(model().looks.toWear) << "put on once";
  EXPECT_FALSE(Shown(WardrobePath("LookNotice"))) << "nothing was left out: " << Notice();
  Tap(WardrobePath("SideButtons/UndoButton"));
  h.Step(2);
  EXPECT_NE(WornOn("dress"), dress) << "one undo takes the whole look off";
}

TEST_F(WearAgainTest, WhatIsLockedNowOrGoneIsLeftOutAndNamedAsForAKeptLook) {
  StartGame();
  const std::string dress = Item("dress"), locked = Item("dress", 0, true), shoes = Item("shoes");
  ASSERT_FALSE(dress.empty() || locked.empty() || shoes.empty());
  struct Case {
    std::map<std::string, std::string> items;
    const char* said;
    std::string dressAfter;
  };
  const Case cases[] = {
      {{{"dress", locked}, {"shoes", shoes}}, game::LooksPanel::kLocked, ""},
      {{{"dress", dress}, {"shoes", "shoes_9999"}}, game::LooksPanel::kGone, dress},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    fs::remove_all(eng::AppInfo::DataDir());
    WritePhoto(0);
    game::PhotoLooks::Record(*store, Picture(0), "girl_1", c.items);
    OpenGallery();
    Enlarge(0);
    WearAgainAndEnter();
    ASSERT_TRUE(Shown(WardrobePath("LookNotice")));
    EXPECT_EQ(Notice(), c.said);
    EXPECT_EQ(WornOn("dress"), c.dressAfter) << "what is left out leaves its layer empty";
    EXPECT_EQ(WornOn("shoes"), c.items.at("shoes") == shoes ? shoes : "");
  }
}

TEST_F(WearAgainTest, APhotoWithoutALookOffersNoneAndDeletingAPhotoTakesItsLookAway) {
  WritePhoto(0);
  game::PhotoLooks::Record(*store, Picture(0), "girl_2", {{"dress", "dress_1"}});
  WritePhoto(1);  // taken before photos kept their looks
  OpenGallery();
  Enlarge(0);
  EXPECT_FALSE(Shown(kWearAgain)) << Picture(1) << " carries no look";
  EXPECT_FALSE(Shown("Canvas/Gallery/List")) << "the list is put away under the enlarged photo";
  ASSERT_TRUE(h.Tap(std::string(kViewer) + "/Close"));
  h.Step(2);
  EXPECT_TRUE(Shown("Canvas/Gallery/List")) << "and comes back when it closes";
  Enlarge(1);
  EXPECT_TRUE(Shown(kWearAgain));
  ASSERT_TRUE(h.Tap(std::string(kViewer) + "/Delete"));
  h.Step(2);
  EXPECT_FALSE(fs::exists(Picture(0)));
  EXPECT_TRUE(Shown("Canvas/Gallery/List"));
  EXPECT_FALSE(game::PhotoLooks::Find(*store, Picture(0)));
  EXPECT_TRUE(store->Rows(game::PhotoLooks::kTable).empty());
  // The next photo of that number starts without one.
  WritePhoto(0);
  EXPECT_FALSE(game::PhotoLooks::Find(*store, Picture(0)));
}

TEST_F(WearAgainTest, EveryControlOfTheEnlargedPhotoClicks) {
  WritePhoto(0);
  WritePhoto(1);
  OpenGallery();
  for (const char* control : {"Share", "Close", "Delete"}) {
    SCOPED_TRACE(control);
    if (!Shown(kViewer)) Enlarge(0);
    const int clicks = Plays("click");
    ASSERT_TRUE(h.Tap(std::string(kViewer) + "/" + control));
    h.Step(2);
    EXPECT_GT(Plays("click"), clicks);
  }
}

}  // namespace
}  // namespace game_test
