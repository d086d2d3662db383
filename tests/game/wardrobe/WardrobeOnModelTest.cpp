// The wardrobe on the game model: the catalogue's data decides the tabs, the session's girl is
// dressed, unlocks and coins from elsewhere reach the screen, and "del prefs" gives a fresh start.
#include <algorithm>

#include "engine/particles/ParticleSystem.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "platform/launch/DevCommands.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;

// Changes the game model around the wardrobe and checks that the screen follows. Catalogue and
// girl are set before StartGame, because the screen is built from them at start. Unlocks and coins
// are changed while it runs and have to reach it without a call to the manager. The last test
// empties the store and enters the wardrobe again, which must decide the defaults anew.
class WardrobeOnModelTest : public GameSceneFixture {
 protected:
  game::ClothButton* FirstLockedButton() {
    for (auto* b : ShownItemButtons())
      if (!b->cloth->unlocked()) return b;
    return nullptr;
  }
  // Tab names in the order the tab row shows them (shown or not).
  std::vector<std::string> TabRow() {
    std::vector<std::string> out;
    // Walks the row's children in their order and passes over those without a category, such as
    // the template the tabs are made from.
    for (auto& ch : gm().categoryButtonTemplate->gameObject().parent()->children())
      if (auto* t = ch->GetComponent<game::CategoryButton>(); t && t->category)
        out.push_back(t->category->name);
    return out;
  }
};

TEST_F(WardrobeOnModelTest, ANewCategoryInTheDataGetsItsTabStageAndLayerWithoutCode) {
  game::Catalogue& c = model().catalogue;
  auto hats = std::find(c.categoriesOrder.begin(), c.categoriesOrder.end(), "hats");
  // Position matters: the new tab is expected right after "hats" because its name is inserted
  // there.
  c.categoriesOrder.insert(hats + 1, "scarves");
  c.itemNames.insert(c.itemNames.end(), {"scarves_1", "scarves_2"});
  c.stages[1].push_back("scarves");
  // Layers have an order separate from the tabs; this entry places the scarf directly above the
  // hats on the doll.
  c.layerOrder.insert(std::find(c.layerOrder.begin(), c.layerOrder.end(), "hats") + 1, "scarves");
  StartGame();

  std::vector<std::string> row = TabRow();
  auto at = std::find(row.begin(), row.end(), "scarves");
  ASSERT_NE(at, row.end()) << "a tab for the new category";
  EXPECT_EQ(*(at - 1), "hats") << "in its place in the tab order";
  EXPECT_FALSE(Tab("scarves")->gameObject().activeSelf()) << "not a tab of stage 0";
  // The category was added to stages[1], so its tab appears and can be tapped only from here on.
  gm().SetStageWithNum(1);
  h.Step();  // laid out, as the player sees it
  EXPECT_TRUE(Tab("scarves")->gameObject().activeSelf());
  Tap(Tab("scarves")->gameObject().Path());
  ASSERT_NE(ItemButton("scarves_1"), nullptr);
  Tap(ItemButton("scarves_1")->gameObject().Path());
  ASSERT_NE(Layer("scarves"), nullptr) << "a worn layer of its own";
  EXPECT_TRUE(Item("scarves_1")->isTakenOn());
  EXPECT_EQ(Layer("scarves")->gameObject().GetSiblingIndex(),
            Layer("hats")->gameObject().GetSiblingIndex() + 1);
}

TEST_F(WardrobeOnModelTest, TheSessionsGirlIsDressedInHerLockedDefaultHairWithoutUndoOrConfetti) {
  model().session.girlName = "girl_5";
  StartGame();
  // The index counts from zero, so "girl_5" is 4.
  EXPECT_EQ(gm().girlIndex, 4);
  ASSERT_TRUE(gm().girl->sprite);
  EXPECT_EQ(gm().girl->sprite->name, "girl_5");
  game::ItemPtr hair = Item("hair_25");
  ASSERT_TRUE(hair);
  EXPECT_FALSE(hair->unlocked()) << "hair_25 is locked on a fresh device";
  // Default hair goes on regardless of its lock, and wearing it does not unlock it.
  EXPECT_TRUE(hair->isTakenOn()) << "and worn all the same";
  EXPECT_TRUE(model().session.history().empty()) << "the default hair is no undo step";
  for (auto& c : gm().confeti) EXPECT_FALSE(c->isPlaying()) << "and no celebration";
  EXPECT_FALSE(h.log().Contains("RANDOM VIBRAL"));
}

TEST_F(WardrobeOnModelTest, AnUnknownGirlKeepsTheFirst) {
  model().session.girlName = "girl_99";
  StartGame();
  EXPECT_EQ(gm().girlIndex, 0);
  EXPECT_TRUE(Item("hair_3")->isTakenOn());
}

TEST_F(WardrobeOnModelTest, UnlocksAndCoinsFromElsewhereReachTheScreen) {
  StartGame();
  game::ClothButton* locked = FirstLockedButton();
  ASSERT_NE(locked, nullptr);
  // Goes to the model directly, and the overlay is checked without a frame step in between, so the
  // update must be immediate.
  model().unlocks.Unlock(locked->cloth->id);
  EXPECT_TRUE(locked->cloth->unlocked());
  EXPECT_FALSE(locked->locked->gameObject().activeSelf()) << "the lock overlay goes at once";
  model().wallet.Credit(25);
  EXPECT_EQ(gm().currentMoney, 125);
  // Longer than the one second the label takes to count from 100 to 125.
  h.StepSeconds(1.2f);
  EXPECT_EQ(gm().moneyCount->text, "125");
}

TEST_F(WardrobeOnModelTest, DelPrefsThenAFreshStartIsANewDevice) {
  StartGame();
  game::ClothButton* locked = FirstLockedButton();
  ASSERT_NE(locked, nullptr);
  // A copy, because the button does not outlast leaving the scene below.
  const std::string id = locked->cloth->id;
  ASSERT_TRUE(gm().BuyWithMoney(30, locked));
  // The starting 100 less the price of 30.
  ASSERT_EQ(eng::Prefs::GetInt("money"), 70);
  platform::DevCommands::Run("del prefs", engine());
  EXPECT_FALSE(eng::Prefs::HasKey("money"));
  EXPECT_FALSE(eng::Prefs::HasKey(id));
  LeaveAndReturn();
  EXPECT_EQ(gm().currentMoney, 100);
  EXPECT_EQ(gm().moneyCount->text, "100");
  EXPECT_FALSE(Item(id)->unlocked()) << "the bought item is locked again";
  // The fallback of -1 tells a stored 0 from a missing key, which a fallback of 0 would hide.
  EXPECT_EQ(eng::Prefs::GetInt(id, -1), 0) << "and its default decided and stored anew";
}

}  // namespace
