// The unlock offer panel: the preview, the later control's fade, declining, both variants, the
// videos and the coin purchase, and the back key's action after each way the panel closes.
#include "engine/storage/Prefs.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/SceneTable.hpp"
#include "game/ads/Ads.hpp"
#include "game/economy/AdsUnlock.hpp"
#include "game/economy/SetPrice.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;
using Op = platform::RecordingAdNetwork::Op;
using platform::ShowCompletionState;

class UnlockOfferTest : public GameSceneFixture {
 protected:
  void SetUp() override { StartGame(); }
  game::AdsUnlock& panel() { return dynamic_cast<game::AdsUnlock&>(*gm().adsUnclock); }
  bool PanelShown() { return game::GameManager::Of(engine()) && panel().gameObject().activeInHierarchy(); }
  game::SetPrice& price() {
    return *engine()
                .Find(WardrobePath("UnlockOffer/Box/CoinBuy/PriceTag/Price"))
                ->GetComponent<game::SetPrice>();
  }
  bool Shown(const std::string& boxChild) {
    return engine().Find(WardrobePath("UnlockOffer/Box/" + boxChild))->activeSelf();
  }
  // The dress list is open after start-up: its first locked and first unlocked items.
  game::ClothButton* LockedButton(int skip = 0) {
    for (auto* b : ShownItemButtons())
      if (!b->cloth->unlocked() && skip-- == 0) return b;
    return nullptr;
  }
  game::ClothButton* UnlockedButton() {
    for (auto* b : ShownItemButtons())
      if (b->cloth->unlocked()) return b;
    return nullptr;
  }
  game::ItemPtr LockedPresent() {
    for (auto& i : gm().clothes)
      if (i->present && !i->unlocked()) return i;
    return nullptr;
  }
  std::string Worn(const std::string& category) {
    game::ClothImage* l = Layer(category);
    return l && l->gameObject().activeSelf() && l->currentCloth ? l->currentCloth->id : "";
  }
  bool BackGoesToMenu() {
    Back();
    h.Step(2);
    return engine().activeScene() == game::SceneTable::Number("menu");
  }
};

TEST_F(UnlockOfferTest, ALockedItemIsTriedOnAndTheLaterControlFadesInAfterHalfASecond) {
  game::ClothButton* worn = UnlockedButton();
  gm().OnChooseItem(worn);
  const size_t steps = model().session.history().size();
  game::ClothButton* locked = LockedButton();
  ASSERT_TRUE(locked);
  gm().OnChooseItem(locked);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(panel().GetCurrCloth(), locked->cloth);
  EXPECT_EQ(panel().priv, worn->cloth);
  EXPECT_EQ(Worn("dress"), locked->cloth->id) << "the preview";
  EXPECT_EQ(model().session.history().size(), steps) << "no undo step for a preview";
  // The ordinary variant: coin buy and video, no present title.
  EXPECT_TRUE(Shown("CoinBuy") && Shown("WatchVideo"));
  EXPECT_FALSE(Shown("PresentTitle") || Shown("WatchVideoPresent"));

  eng::CanvasGroup& later = *panel().later;
  std::vector<float> alpha;
  for (int i = 0; i < 100; ++i) {
    h.Step();
    alpha.push_back(later.alpha);
  }
  EXPECT_EQ(alpha[27], 0.0f) << "fully transparent for half a second";
  EXPECT_GT(alpha[40], 0.1f);
  EXPECT_LT(alpha[40], 0.4f);
  EXPECT_TRUE(std::is_sorted(alpha.begin(), alpha.end()));
  EXPECT_LT(alpha.back(), 1.0f) << "ends on the last value written, a little below 1";
  EXPECT_GT(alpha.back(), 0.95f);

  // The later control declines: the earlier dress comes back, with no undo step; the back key
  // then leaves for the menu.
  Tap(WardrobePath("UnlockOffer/Box/Later"));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Worn("dress"), worn->cloth->id);
  EXPECT_FALSE(locked->cloth->unlocked());
  EXPECT_EQ(model().session.history().size(), steps);
  EXPECT_TRUE(BackGoesToMenu());
}

TEST_F(UnlockOfferTest, TheBackKeyDeclinesAndAnEmptyLayerStaysEmpty) {
  ASSERT_EQ(Worn("dress"), "");
  gm().OnChooseItem(LockedButton());
  Back();
  h.Step();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Worn("dress"), "");
  EXPECT_TRUE(BackGoesToMenu());
}

TEST_F(UnlockOfferTest, VariantObjectsComeBackEachTimeThePanelIsHidden) {
  game::ItemPtr present = LockedPresent();
  ASSERT_TRUE(present) << "the catalogue needs a locked present";
  panel().Init(present);
  panel().DisableForPresent();
  EXPECT_FALSE(Shown("CoinBuy") || Shown("WatchVideo") || Shown("OfferTitle"));
  EXPECT_TRUE(Shown("PresentTitle") && Shown("WatchVideoPresent"));
  panel().OnLater();
  EXPECT_TRUE(Shown("CoinBuy") && Shown("PresentTitle"));

  gm().OnChooseItem(LockedButton());
  EXPECT_TRUE(Shown("CoinBuy"));
  EXPECT_FALSE(Shown("WatchVideoPresent"));
  // A second variant on a panel still open: both groups hidden until it is hidden once.
  panel().Init(present);
  panel().DisableForPresent();
  EXPECT_FALSE(Shown("CoinBuy") || Shown("WatchVideoPresent"));
  panel().OnLater();
  EXPECT_TRUE(Shown("CoinBuy") && Shown("WatchVideoPresent") && Shown("OfferTitle") && Shown("PresentTitle"));
}

TEST_F(UnlockOfferTest, AVideoUnlocksOnlyWhenCompletedAndNeverTouchesTheCoins) {
  struct Case {
    const char* control;
    const char* placement;
  };
  for (const Case& c : {Case{"WatchVideo", "rewardedVideo"}, Case{"money", "rewarded_items"}}) {
    SCOPED_TRACE(c.placement);
    game::ClothButton* locked = LockedButton();
    ASSERT_TRUE(locked);
    game::ItemPtr item = locked->cloth;
    gm().OnChooseItem(locked);
    if (std::string(c.control) == "money") {
      panel().OnWatchAdsMoney();
    } else {
      Tap(WardrobePath("UnlockOffer/Box/") + c.control);
    }
    ASSERT_EQ(ads->Args(Op::Show).back(), c.placement);
    // Skipped: nothing unlocked, the panel stays with the preview on, the later control still
    // declines.
    ads->Complete(c.placement, ShowCompletionState::Skipped);
    h.Step();
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(item->unlocked());
    EXPECT_EQ(Worn("dress"), item->id);
    // Completed: unlocked and stored, the button loses its lock, the panel closes, the item stays on.
    ads->Complete(c.placement, ShowCompletionState::Completed);
    h.Step();
    EXPECT_TRUE(item->unlocked());
    EXPECT_EQ(eng::Prefs::GetInt(item->id), 1);
    EXPECT_FALSE(locked->locked->gameObject().activeSelf());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Worn("dress"), item->id);
    EXPECT_EQ(eng::Prefs::GetInt("money"), 100);
  }
  EXPECT_TRUE(BackGoesToMenu()) << "once the video closed the panel, back leaves for the menu";
}

TEST_F(UnlockOfferTest, WithoutAFacadeTheVideoButtonSaysSoAndTheBackKeyStillDeclines) {
  eng::Destroy(&game::Ads::Of(engine())->gameObject());
  h.Step();
  gm().OnChooseItem(LockedButton());
  panel().OnWatchAds();
  EXPECT_TRUE(h.log().Contains("ads are not instatiated"));
  EXPECT_TRUE(PanelShown());
  Back();
  h.Step();
  EXPECT_FALSE(PanelShown()) << "the back action is still the panel's OnLater";
}

TEST_F(UnlockOfferTest, BuyingWithCoinsStoresAtOnceWearsTheItemWithTwoUndoStepsAndBackKeepsItOn) {
  game::ClothButton* worn = UnlockedButton();
  gm().OnChooseItem(worn);
  game::ClothButton* locked = LockedButton();
  game::ItemPtr item = locked->cloth;
  gm().OnChooseItem(locked);
  h.Step();  // SetPrice reads its price before its first frame
  EXPECT_EQ(price().price, 30);
  EXPECT_EQ(
      engine().Find(WardrobePath("UnlockOffer/Box/CoinBuy/PriceTag/Price"))->GetComponent<eng::Text>()->text,
      "30");
  const size_t steps = model().session.history().size();
  const long long frame = engine().time().frameCount;
  Tap(WardrobePath("UnlockOffer/Box/CoinBuy"));
  EXPECT_TRUE(h.log().Contains("NEW AM = 70 CURRMONEY70"));
  EXPECT_EQ(eng::Prefs::GetInt("money"), 70);
  EXPECT_EQ(eng::Prefs::GetInt(item->id), 1);
  EXPECT_TRUE(item->unlocked());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Worn("dress"), item->id);
  auto& history = model().session.history();
  ASSERT_EQ(history.size(), steps + 2) << "taken off by the purchase, put on again";
  EXPECT_EQ(history[steps].frameCount, history[steps + 1].frameCount);
  EXPECT_GT(history[steps].frameCount, frame);

  // The panel has closed, so back no longer declines: the bought dress stays on and the key
  // leaves for the menu.
  EXPECT_TRUE(BackGoesToMenu());
  EXPECT_TRUE(item->unlocked());
}

// Back closes the top-most pop-up first: "Not enough coins" over the offer panel, then the
// panel (declining the preview), then the wardrobe leaves for the menu.
TEST_F(UnlockOfferTest, BackClosesNotEnoughCoinsFirstThenTheOfferPanel) {
  ASSERT_TRUE(model().wallet.Spend(model().wallet.Balance() - 10));
  gm().OnChooseItem(LockedButton());
  h.Step();
  eng::GameObject* shop = engine().Find(WardrobePath("ShopPanel"));
  Tap(WardrobePath("UnlockOffer/Box/CoinBuy"));
  ASSERT_TRUE(shop->activeSelf()) << "not enough coins";
  Back();
  h.Step();
  ASSERT_EQ(engine().activeScene(), game::SceneTable::Number("game"));
  EXPECT_FALSE(shop->activeSelf()) << "the pop-up on top closes";
  ASSERT_TRUE(PanelShown()) << "the offer panel under it stays";
  Back();
  h.Step();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Worn("dress"), "") << "declined";
  EXPECT_TRUE(BackGoesToMenu());
}

// Without a video to show (no network answer, "--ads off") the player is still on the panel, so
// back closes it rather than leaving the wardrobe.
TEST_F(UnlockOfferTest, WithNoVideoBackClosesThePanel) {
  gm().OnChooseItem(LockedButton());
  Tap(WardrobePath("UnlockOffer/Box/WatchVideo"));
  ads->FailShow("rewardedVideo", "no fill");
  h.Step(2);
  ASSERT_TRUE(PanelShown());
  Back();
  h.Step();
  ASSERT_EQ(engine().activeScene(), game::SceneTable::Number("game")) << "back left the wardrobe";
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Worn("dress"), "");
}

// The later control is see-through for its first half second: a tap there goes through it and
// declines nothing; once it can be seen it declines.
TEST_F(UnlockOfferTest, TheLaterControlTakesNoTapsWhileItCannotBeSeen) {
  game::ClothButton* locked = LockedButton();
  gm().OnChooseItem(locked);
  h.Step(5);
  ASSERT_EQ(panel().later->alpha, 0.0f);
  Tap(WardrobePath("UnlockOffer/Box/Later"));
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Worn("dress"), locked->cloth->id);
  h.Step(60);
  ASSERT_GT(panel().later->alpha, 0.5f);
  Tap(WardrobePath("UnlockOffer/Box/Later"));
  EXPECT_FALSE(PanelShown());
}

TEST_F(UnlockOfferTest, ThePriceIsFixedAtTheFirstItemTheBuyControlSees) {
  gm().OnChooseItem(LockedButton());
  h.Step();
  panel().OnLater();
  // An item whose list was never opened costs 50, but the control charges what it saw first.
  game::ItemPtr present = LockedPresent();
  ASSERT_EQ(present->price, 50);
  panel().Init(present);
  h.Step();
  EXPECT_EQ(price().price, 30);
  panel().OnLater();
  eng::Prefs::SetInt("money", 30);
  gm().InitPlayerPrefMoney();
  game::ClothButton* second = LockedButton(1);
  // Dearer than the balance: only the price fixed before lets the purchase through.
  second->cloth->price = 45;
  gm().OnChooseItem(second);
  price().BuyCurrItem();
  EXPECT_TRUE(second->cloth->unlocked()) << "charged the fixed 30, not the item's own 45";
  EXPECT_EQ(eng::Prefs::GetInt("money"), 0);
}

TEST_F(UnlockOfferTest, BuyingAPresentWithoutAListButtonTakesNothingAndBreaksNothing) {
  game::ItemPtr present = LockedPresent();
  panel().Init(present);
  panel().DisableForPresent();
  h.Step();
  price().BuyCurrItem();  // the coin control is hidden for presents; a stale binding must be harmless
  EXPECT_EQ(eng::Prefs::GetInt("money"), 100);
  EXPECT_FALSE(present->unlocked());
  EXPECT_TRUE(PanelShown());
}

TEST_F(UnlockOfferTest, ABoughtBackgroundIsWornAlthoughItHasNoLayerOfItsOwn) {
  gm().SetStageWithNum(3);  // "bg" and "pets": the background list opens
  game::ClothButton* locked = LockedButton();
  ASSERT_TRUE(locked && locked->cloth->categoryName == "bg");
  ASSERT_FALSE(locked->cloth->clothImage);
  gm().OnChooseItem(locked);
  h.Step();
  price().BuyCurrItem();
  EXPECT_TRUE(locked->cloth->unlocked());
  EXPECT_EQ(Worn("bg"), locked->cloth->id);
  EXPECT_FALSE(PanelShown());
}

TEST_F(UnlockOfferTest, AStalePanelNeverReachesAButtonOrAWardrobeThatIsGone) {
  game::ClothButton* locked = LockedButton();
  game::ItemPtr item = locked->cloth;
  gm().OnChooseItem(locked);
  panel().OnWatchAds();
  // The list is rebuilt meanwhile: the item's button is gone when the video completes.
  gm().OnShowCategory(Tab("dress"));
  gm().OnShowCategory(Tab("dress"));
  h.Step();
  ads->Complete("rewardedVideo", ShowCompletionState::Completed);
  h.Step();
  EXPECT_TRUE(item->unlocked());
  EXPECT_EQ(eng::Prefs::GetInt(item->id), 1);

  // The panel installed its OnLater, then the wardrobe was left: the back key must not reach it.
  gm().OnChooseItem(LockedButton());
  game::LoadScene(engine(), "menu");
  h.Step(2);
  Back();
  h.Step(2);
  // A video that completes after the wardrobe is gone still unlocks and stores its item.
  ads->Complete("rewardedVideo", ShowCompletionState::Completed);
  h.Step();
  EXPECT_EQ(engine().activeScene(), game::SceneTable::Number("menu"));
}

}  // namespace
