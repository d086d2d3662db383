// The wardrobe screen of the shipped game scene: start-up, tabs, item list, stages, back key.
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;

class WardrobeScreenTest : public GameSceneFixture {
 protected:
  void SetUp() override { StartGame(); }
  std::vector<std::string> ShownTabs() {
    std::vector<std::string> out;
    auto* parent = gm().categoryButtons.front()->gameObject().parent();
    for (auto& ch : parent->children())
      if (auto* t = ch->GetComponent<game::CategoryButton>(); t && t->category && ch->activeSelf())
        out.push_back(t->category->name);
    return out;
  }
};

TEST_F(WardrobeScreenTest, StartsWithDressOpenOneClickAndBackKeyToMenu) {
  EXPECT_EQ(gm().CurrentCategory(), "dress");
  EXPECT_EQ(Plays("click"), 1) << "opening the first list clicks once";
  EXPECT_EQ(Plays("Theme"), 1);
  EXPECT_EQ(ShownTabs(), (std::vector<std::string>{"dress", "blouses", "skirts", "pants", "tights", "shoes"}))
      << "stage 0 tabs in table order";
  Back();
  h.Step();
  EXPECT_EQ(engine().activeScene(), 0) << "the back key goes straight to the menu";
}

TEST_F(WardrobeScreenTest, BackActionOfALeftWardrobeDoesNothing) {
  Back();
  h.Step(2);
  ASSERT_EQ(engine().activeScene(), 0);
  // The dispatcher survived the load and still holds the wardrobe's action; the wardrobe is
  // gone, so the key must do nothing (and touch nothing that was destroyed).
  ASSERT_NE(game::BackButtonManager::inst.get(), nullptr);
  Back();
  h.Step(2);
  EXPECT_EQ(engine().activeScene(), 0);
}

TEST_F(WardrobeScreenTest, TabsStandInTableOrderAfterTheTemplate) {
  auto* parent = gm().categoryButtonTemplate->gameObject().parent();
  ASSERT_EQ(parent->childCount(), 15);
  EXPECT_EQ(parent->child(0), &gm().categoryButtonTemplate->gameObject());
  const auto& order = gm().CategoriesOrder();
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(parent->child(i + 1)->GetComponent<game::CategoryButton>()->category->name, order[i]);
}

TEST_F(WardrobeScreenTest, TappingTheOpenTabClosesTheListWithoutSound) {
  int clicks = Plays("click");
  Tap(Tab("dress")->gameObject().Path());
  EXPECT_EQ(gm().CurrentCategory(), "");
  EXPECT_EQ(Plays("click"), clicks);
  Back();  // with the list closed, the back key leads to the menu
  h.Step();
  EXPECT_EQ(engine().activeScene(), 0);
}

TEST_F(WardrobeScreenTest, OpeningAnotherTabShowsItsItemsInCatalogueOrderAndClicks) {
  int clicks = Plays("click");
  Tap(Tab("shoes")->gameObject().Path());
  EXPECT_EQ(gm().CurrentCategory(), "shoes");
  EXPECT_EQ(Plays("click"), clicks + 1);
  std::vector<std::string> expected;
  for (auto& i : gm().clothes)
    if (i->categoryName == "shoes" && !(i->present && !i->unlocked)) expected.push_back(i->id);
  std::vector<std::string> shown;
  for (auto* b : ShownItemButtons()) shown.push_back(b->cloth->id);
  EXPECT_EQ(shown, expected);
  for (auto* b : ShownItemButtons()) EXPECT_EQ(b->cloth->price, 30) << "a listed item costs 30";
  // The back key now closes the list instead of leaving.
  Back();
  h.Step();
  EXPECT_EQ(engine().activeScene(), 1);
  EXPECT_EQ(gm().CurrentCategory(), "");
}

TEST_F(WardrobeScreenTest, StagePagingStopsAtTheEndsAndArrowsHide) {
  const std::string forth = WardrobePath("BottomPanel/ArrowRight");
  const std::string back = WardrobePath("BottomPanel/ArrowLeft");
  for (int expected : {1, 2, 3}) {
    Tap(forth);
    EXPECT_EQ(gm().stage, expected);
  }
  EXPECT_FALSE(engine().Find(forth)->activeSelf()) << "the forward arrow hides at the last stage";
  EXPECT_EQ(ShownTabs(), (std::vector<std::string>{"bg", "pets"}));
  EXPECT_EQ(gm().CurrentCategory(), "bg");
  EXPECT_EQ(gm().NextStage(), 3);
  EXPECT_TRUE(h.log().Contains("STAGESET3"));
  for (int expected : {2, 1, 0}) {
    Tap(back);
    EXPECT_EQ(gm().stage, expected);
  }
  EXPECT_FALSE(engine().Find(back)->activeSelf()) << "reaching stage 0 hides the back arrow";
  EXPECT_FALSE(engine().Find(forth)->activeSelf()) << "neither arrow shows the other again";
  EXPECT_EQ(gm().CurrentCategory(), "dress");
}

TEST_F(WardrobeScreenTest, ItemButtonShowsWornArtAndTabFollowsWornItems) {
  auto* hairTab = Tab("hair");
  ASSERT_TRUE(Item("hair_3")->isTakenOn) << "girl 1 starts with her default hair";
  EXPECT_EQ(hairTab->img->sprite, hairTab->category->on);
  auto* dressTab = Tab("dress");
  EXPECT_EQ(dressTab->img->sprite, dressTab->category->off);

  game::ClothButton* b = ShownItemButtons().front();
  std::string id = b->cloth->id;
  ASSERT_TRUE(b->cloth->unlocked);
  EXPECT_EQ(b->img->sprite->name, id + "_off");
  Tap(b->gameObject().Path());
  EXPECT_TRUE(b->cloth->isTakenOn);
  EXPECT_EQ(b->img->sprite->name, id + "_on");
  EXPECT_EQ(b->btn->spriteState.pressedSprite->name, id + "_off") << "the pressed look is the other art";
  EXPECT_EQ(dressTab->img->sprite, dressTab->category->on);
}

TEST_F(WardrobeScreenTest, ClosingAListReleasesItsButtonArt) {
  game::ClothButton* b = ShownItemButtons().front();
  game::ItemPtr item = b->cloth;
  ASSERT_TRUE(item->spriteOff);
  std::weak_ptr<eng::Sprite> art = item->spriteOff;
  Tap(Tab("dress")->gameObject().Path());  // close
  EXPECT_FALSE(item->spriteOff);
  EXPECT_TRUE(art.expired()) << "nothing holds the button art once the list is closed";
}

}  // namespace
