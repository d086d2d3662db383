// The wardrobe screen of the shipped game scene: start-up, tabs, item list, stages, back key.
#include <algorithm>
#include "engine/ui/Button.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;

// Starts the shipped scene for each test and works it as a player would, with taps on tabs, arrows
// and items and with the back key. The manager's open category and stage say what the screen
// holds, while the scene objects say what is visible and in which order. Scene 0 is the menu and
// scene 1 the wardrobe, so the active scene tells whether the back key left or just closed a list.
// Start-up already opens the dress list and clicks once, so later click checks compare with a
// count taken beforehand.
class WardrobeScreenTest : public GameSceneFixture {
 protected:
  void SetUp() override { StartGame(); }
  std::vector<std::string> ShownTabs() {
    std::vector<std::string> out;
    auto* parent = gm().categoryButtons.front()->gameObject().parent();
    // Reads the row from the scene, so the result has the order on screen; hidden tabs and the
    // template without a category are left out.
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
  // The dress list is open, yet the key leaves, because start-up opened it and not a tap.
  Back();
  h.Step();
  EXPECT_EQ(engine().activeScene(), 0) << "the back key goes straight to the menu";
}

TEST_F(WardrobeScreenTest, BackActionOfALeftWardrobeDoesNothing) {
  // The first press leaves for the menu; the second one below is the case under test.
  Back();
  h.Step(2);
  ASSERT_EQ(engine().activeScene(), 0);
  // The dispatcher survived the load and still holds the wardrobe's action; the wardrobe is
  // gone, so the key must do nothing (and touch nothing that was destroyed).
  ASSERT_NE(game::BackButtonManager::Of(engine()), nullptr);
  Back();
  h.Step(2);
  EXPECT_EQ(engine().activeScene(), 0);
}

TEST_F(WardrobeScreenTest, TabsStandInTableOrderAfterTheTemplate) {
  auto* parent = gm().categoryButtonTemplate->gameObject().parent();
  const auto& order = gm().CategoriesOrder();
  // One more child than there are categories: the template stays in the row as child 0, so
  // category i sits at i + 1.
  ASSERT_EQ(parent->childCount(), static_cast<int>(order.size()) + 1);
  EXPECT_EQ(parent->child(0), &gm().categoryButtonTemplate->gameObject());
  for (int i = 0; i < static_cast<int>(order.size()); ++i)
    EXPECT_EQ(parent->child(i + 1)->GetComponent<game::CategoryButton>()->category->name, order[i]);
}

TEST_F(WardrobeScreenTest, TappingTheOpenTabClosesTheListWithoutSound) {
  // Taken before the tap, as start-up has already clicked once.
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
  // On a fresh device every shoe of the catalogue is listed but the present, which only the
  // present button hands out.
  std::vector<std::string> expected;
  const auto& presents = model().catalogue.presentsNames;
  // Filters by the id's prefix and keeps catalogue order, so the comparison below also fails on a
  // wrong order.
  for (const auto& id : model().catalogue.itemNames)
    if (id.rfind("shoes_", 0) == 0 && std::find(presents.begin(), presents.end(), id) == presents.end())
      expected.push_back(id);
  // Guards against an empty or tiny list, with which the comparison would prove little.
  ASSERT_GT(expected.size(), 5u);
  std::vector<std::string> shown;
  for (auto* b : ShownItemButtons()) shown.push_back(b->cloth->id);
  EXPECT_EQ(shown, expected);
  for (auto* b : ShownItemButtons()) EXPECT_EQ(b->cloth->price, 30) << "a listed item costs 30";
  // The back key now closes the list instead of leaving.
  Back();
  // Lets a scene change take effect, if one was wrongly asked for, before the active scene is
  // checked.
  h.Step();
  EXPECT_EQ(engine().activeScene(), 1);
  EXPECT_EQ(gm().CurrentCategory(), "");
}

TEST_F(WardrobeScreenTest, StagePagingStopsAtTheEndsAndArrowsHide) {
  const std::string forth = WardrobePath("BottomPanel/ArrowRight");
  const std::string back = WardrobePath("BottomPanel/ArrowLeft");
  // Three taps lead from stage 0 to 3, the last of the four.
  for (int expected : {1, 2, 3}) {
    Tap(forth);
    EXPECT_EQ(gm().stage, expected);
  }
  EXPECT_FALSE(engine().Find(forth)->activeSelf()) << "the forward arrow hides at the last stage";
  EXPECT_EQ(ShownTabs(), (std::vector<std::string>{"bg", "pets"}));
  // Changing the stage also opens a list, here the first tab of stage 3.
  EXPECT_EQ(gm().CurrentCategory(), "bg");
  // At the last stage the call returns the unchanged number instead of going on to 4.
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
  ASSERT_TRUE(Item("hair_3")->isTakenOn()) << "girl 1 starts with her default hair";
  // Compares the sprite objects themselves: the tab must show its category's own "on" art, not a
  // lookalike.
  EXPECT_EQ(hairTab->img->sprite, hairTab->category->on);
  auto* dressTab = Tab("dress");
  EXPECT_EQ(dressTab->img->sprite, dressTab->category->off);

  game::ClothButton* b = ShownItemButtons().front();
  std::string id = b->cloth->id;
  // A locked item would be tried on as a preview, so the tap below needs an unlocked one.
  ASSERT_TRUE(b->cloth->unlocked());
  EXPECT_EQ(b->img->sprite->name, id + "_off");
  Tap(b->gameObject().Path());
  EXPECT_TRUE(b->cloth->isTakenOn());
  // Wearing swaps the two arts: "_on" becomes the normal look and "_off" the pressed one.
  EXPECT_EQ(b->img->sprite->name, id + "_on");
  EXPECT_EQ(b->btn->spriteState.pressedSprite->name, id + "_off") << "the pressed look is the other art";
  EXPECT_EQ(dressTab->img->sprite, dressTab->category->on);
}

TEST_F(WardrobeScreenTest, ClosingAListReleasesItsButtonArt) {
  game::ClothButton* b = ShownItemButtons().front();
  // Keeps the item alive on its own, so its sprite can still be examined once the list is closed.
  game::ItemPtr item = b->cloth;
  ASSERT_TRUE(item->spriteOff);
  // A weak pointer does not keep the sprite alive, so it expires only when the last owner lets go.
  // A shared one here would make the test fail by itself.
  std::weak_ptr<eng::Sprite> art = item->spriteOff;
  Tap(Tab("dress")->gameObject().Path());  // close
  EXPECT_FALSE(item->spriteOff);
  EXPECT_TRUE(art.expired()) << "nothing holds the button art once the list is closed";
}

TEST_F(WardrobeScreenTest, WornLayersStackInTheCatalogueOrderAboveTheGirl) {
  eng::GameObject* doll = gm().girl->gameObject().parent();
  // Later siblings are drawn over earlier ones, so the girl comes first and the layers follow from
  // lowest to highest. "bg" is left out because it hangs on the screen, not on the doll.
  std::vector<std::string> expected{"Girl", "LayerTemplate"};
  for (const auto& layer : model().catalogue.layerOrder)
    if (layer != "bg") expected.push_back(layer);
  std::vector<std::string> children;
  for (auto& ch : doll->children()) children.push_back(ch->name());
  EXPECT_EQ(children, expected);
}

TEST_F(WardrobeScreenTest, ABackgroundIsWornOnTheScreensBackgroundLayerNotOnTheDoll) {
  // Stage 3 opens the "bg" list by itself, so no tab is tapped; a tap would close it.
  gm().SetStageWithNum(3);
  h.Step();  // laid out, as the player sees it
  ASSERT_EQ(gm().CurrentCategory(), "bg");
  game::ClothButton* b = ShownItemButtons().front();
  ASSERT_TRUE(b->cloth->unlocked());
  Tap(b->gameObject().Path());
  eng::GameObject* bg = engine().Find(WardrobePath("bg"));
  ASSERT_TRUE(bg->activeSelf());
  auto* img = bg->GetComponent<eng::Image>();
  ASSERT_TRUE(img->sprite);
  // The worn art carries the plain item id, without the "_off" or "_on" of the button art.
  EXPECT_EQ(img->sprite->name, b->cloth->id);
  EXPECT_EQ(Layer("bg")->gameObject().parent(), engine().Find("Canvas/Wardrobe")) << "behind the doll";
}

TEST_F(WardrobeScreenTest, TheMenuButtonsClickIsHeardAfterTheSceneHasChanged) {
  // Drops the start-up sounds, so the one play expected below can only be the menu click.
  audio->Clear();
  gm().LoadMenu();
  h.Step(2);
  ASSERT_EQ(engine().activeScene(), 0);
  auto plays = audio->Calls(eng::RecordingAudioDevice::Call::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "click");
  // Checks the voice of that very play, as a recorded start alone would not show that it is still
  // sounding.
  EXPECT_TRUE(audio->IsPlaying(plays[0].voice)) << "the scene change does not cut the click";
}

TEST_F(WardrobeScreenTest, ItemButtonLooks) {
  // A locked item shows its price on the lock; an unlocked one no lock.
  for (auto* b : ShownItemButtons()) {
    ASSERT_NE(b->locked, nullptr);
    EXPECT_EQ(b->locked->gameObject().activeSelf(), !b->cloth->unlocked()) << b->cloth->id;
    // The argument true includes inactive children: an unlocked item's lock is hidden, but its
    // price text is checked as well.
    auto* price = b->locked->gameObject().GetComponentInChildren<eng::Text>(true);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text, "30") << b->cloth->id;
  }
  // Opening a list puts its scroll bar back at the start.
  gm().clothScrollbar->SetValue(0.7f);
  Tap(Tab("shoes")->gameObject().Path());
  EXPECT_EQ(gm().clothScrollbar->value(), 0.0f);
}

TEST_F(WardrobeScreenTest, AnItemWithoutArtKeepsItsNameVisible) {
  // An item the art generator never drew.
  model().catalogue.itemNames.insert(model().catalogue.itemNames.begin(), "dress_999");
  // The list is built when the wardrobe starts, so the new id gets a button only after entering
  // again.
  LeaveAndReturn();
  game::ClothButton* b = ItemButton("dress_999");
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->t, nullptr);
  EXPECT_TRUE(b->t->gameObject().activeInHierarchy()) << "the id stands in for the missing art";
  EXPECT_EQ(b->t->text, "dress_999");
  // The counterpart: with art present the id label must be hidden, so a label that always shows
  // would fail.
  game::ClothButton* drawn = ItemButton("dress_1");
  ASSERT_NE(drawn, nullptr);
  EXPECT_FALSE(drawn->t->gameObject().activeInHierarchy()) << "drawn items show only their art";
}

}  // namespace
