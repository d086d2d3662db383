// The coin wallet: stored balance, purchases, credits and the counting label.
#include <algorithm>

#include "engine/particles/ParticleSystem.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "tests/game/GameSceneFixture.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

using game_test::GameSceneFixture;

// Checks the coin balance in three places that must agree: the manager's currentMoney, the stored
// "money" value and the label. The tests of this fixture run in the game scene and cover start-up
// and purchases. A second fixture builds a lone controller with a label, a sparkle and one button,
// and steps it frame by frame to watch the label count. The store takes the final balance at once
// while the label follows over about a second, so the label is read only after enough frames.
class WalletTest : public GameSceneFixture {
 protected:
  std::string Label() { return gm().moneyCount->text; }
  // A locked ordinary item of the open list, with its button.
  game::ClothButton* LockedButton() {
    // Returns the first locked button of the open list, or null if all its items are unlocked;
    // callers assert on that.
    for (auto* b : ShownItemButtons())
      if (!b->cloth->unlocked()) return b;
    return nullptr;
  }
  void SetBalance(int coins) {
    // Writing the store alone would leave the manager on its old balance, so it is told to read
    // the value again.
    eng::Prefs::SetInt("money", coins);
    gm().InitPlayerPrefMoney();
  }
};

TEST_F(WalletTest, FreshDeviceStartsWithAHundredStored) {
  StartGame();
  EXPECT_EQ(gm().currentMoney, 100);
  EXPECT_EQ(eng::Prefs::GetInt("money"), 100);
  EXPECT_EQ(Label(), "100");
}

TEST_F(WalletTest, StoredBalanceIsKept) {
  // Has to come before the start, which reads the stored balance and falls back to 100 without
  // one.
  eng::Prefs::SetInt("money", 345);
  StartGame();
  EXPECT_EQ(Label(), "345");
}

TEST_F(WalletTest, PriceEqualToBalanceIsAcceptedUnlocksStoresAndWears) {
  StartGame();
  game::ClothButton* b = LockedButton();
  ASSERT_NE(b, nullptr) << "the dress list needs a locked item";
  // Exactly the price, the lowest balance that still buys: 30 - 30 leaves 0.
  SetBalance(30);
  EXPECT_TRUE(gm().BuyWithMoney(30, b));
  EXPECT_EQ(gm().currentMoney, 0);
  EXPECT_EQ(eng::Prefs::GetInt("money"), 0);
  EXPECT_TRUE(b->cloth->unlocked());
  // The unlock is stored under the item's own id, with 1 for unlocked.
  EXPECT_EQ(eng::Prefs::GetInt(b->cloth->id), 1);
  EXPECT_TRUE(b->cloth->isTakenOn());
  EXPECT_FALSE(b->locked->gameObject().activeSelf()) << "the lock overlay goes";
  EXPECT_TRUE(h.log().Contains("NEW AM = 0 CURRMONEY0"));
  EXPECT_FALSE(gm().shopPanel->activeSelf());
}

TEST_F(WalletTest, OneCoinShortShowsTheShopAndChangesNothing) {
  StartGame();
  game::ClothButton* b = LockedButton();
  ASSERT_NE(b, nullptr);
  // One below the price of 30, the highest balance that must be refused.
  SetBalance(29);
  EXPECT_FALSE(gm().BuyWithMoney(30, b));
  EXPECT_TRUE(gm().shopPanel->activeInHierarchy());
  EXPECT_EQ(gm().currentMoney, 29);
  EXPECT_EQ(eng::Prefs::GetInt("money"), 29);
  EXPECT_FALSE(b->cloth->unlocked());
  EXPECT_EQ(eng::Prefs::GetInt(b->cloth->id), 0);
  // The shop panel closes with its own control.
  Tap(WardrobePath("ShopPanel/Box/Close"));
  EXPECT_FALSE(gm().shopPanel->activeSelf());
}

TEST_F(WalletTest, PurchaseWithoutAButtonChargesNothing) {
  StartGame();
  // The starting 100 would cover the price, so the refusal comes from the null button.
  EXPECT_FALSE(gm().BuyWithMoney(30, nullptr));
  EXPECT_EQ(eng::Prefs::GetInt("money"), 100);
}

// The counting label on a wardrobe controller of its own: no scene, a label, a coin sparkle
// and one item button.
class CoinLabelTest : public ::testing::Test {
 protected:
  CoinLabelTest() {
    eng::GameObject* g = h.Create("Wardrobe");
    label = h.Create("Amount", g)->AddComponent<eng::Text>();
    sparkle = h.Create("Sparkle", g)->AddComponent<eng::ParticleSystem>();
    sparkle->playOnAwake = false;
    // Made shown, the effect started in its Awake, before playOnAwake could be turned off.
    sparkle->Stop();
    sparkle->Clear();
    gm = g->AddComponent<game::GameManager>();
    gm->moneyCount = label;
    gm->moneyPs = sparkle;
    button = h.Create("Item", g)->AddComponent<game::ClothButton>();
    button->cloth = std::make_shared<game::ClothingItem>("dress_40", "dress", &game::Model(h.engine()), 30);
    // Runs the controller's start, which puts the starting 100 on the label before a test begins.
    h.Step();  // the controller starts
  }
  int Shown() const { return std::stoi(label->text); }

  testing_support::Harness h;
  std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::InMemory();
  // Members are initialised in this order before the constructor's body runs, so the in-memory
  // store is in place when the controller reads its balance. It is also declared after the store
  // it points to, so it is destroyed first.
  testing_support::ScopedService<eng::SettingsStore> installedStore{store.get()};
  eng::Text* label;
  eng::ParticleSystem* sparkle;
  game::GameManager* gm;
  game::ClothButton* button;
};

TEST_F(CoinLabelTest, CountsEvenlyFromOldToNewWhileTheStoreIsAlreadyFinal) {
  ASSERT_EQ(label->text, "100");
  gm->AddMoney(25);
  EXPECT_EQ(eng::Prefs::GetInt("money"), 125) << "stored at once";
  EXPECT_TRUE(h.log().Contains("ADDED 25 MONEY"));
  EXPECT_EQ(label->text, "100") << "the first frame shows the old balance";
  std::vector<int> shown;
  // shown[i] is the label after i + 1 frames. shown[29] is half a second in, where 100 + 25 * 0.5
  // = 112.5, hence 112 give or take 3.
  for (int i = 0; i < 70; ++i) {
    h.Step();
    shown.push_back(Shown());
  }
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "climbs evenly";
  EXPECT_GT(shown[20], 100);
  EXPECT_LT(shown[20], 125);
  // The count takes its whole second: half-way at half a second, still short of the end near it.
  EXPECT_NEAR(shown[29], 112, 3);
  // After 54 frames an even count is at 100 + 25 * 0.9 = 122.5, so an early finish would show
  // here.
  EXPECT_LT(shown[53], 125);
  EXPECT_EQ(shown.back(), 125);
}

TEST_F(CoinLabelTest, OverlappingCountsEndOnTheStoredBalanceAndAPurchaseSparkles) {
  gm->AddMoney(25);
  // Ten frames in, the first count is still running when the purchase starts a second one, down to
  // 125 - 30 = 95.
  h.Step(10);
  ASSERT_FALSE(sparkle->isPlaying()) << "no sparkle before the purchase";
  ASSERT_TRUE(gm->BuyWithMoney(30, button));
  EXPECT_EQ(eng::Prefs::GetInt("money"), 95);
  EXPECT_TRUE(sparkle->isPlaying()) << "a purchase sparkles";
  EXPECT_TRUE(button->cloth->unlocked());
  h.Step(10);
  const int mid = Shown();
  EXPECT_GT(mid, 95);
  EXPECT_LT(mid, 125);
  // Makes 70 frames since the purchase, enough for both counts to end.
  h.Step(60);
  EXPECT_EQ(label->text, "95") << "whichever count ends last, the label ends on the stored balance";
}

TEST_F(CoinLabelTest, AHugeEditedBalanceCountsWithoutOverflow) {
  eng::Prefs::SetInt("money", 2147483600);
  gm->InitPlayerPrefMoney();
  // The sum would be 2147484600, above the largest 32-bit int, so the balance stops at 2147483647.
  gm->AddMoney(1000);
  EXPECT_EQ(eng::Prefs::GetInt("money"), 2147483647) << "saturates";
  h.Step(30);
  // A wrapped intermediate value would be negative and fail here, half-way through the count.
  EXPECT_GE(Shown(), 2147483600);
  h.Step(40);
  EXPECT_EQ(label->text, "2147483647");
}

}  // namespace
