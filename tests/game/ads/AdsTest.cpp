// The ad facade over a recording network: start-up, the banner routine, interstitial pacing,
// every completion state of every placement, the callbacks' log lines, and the trigger components.
#include "game/ads/Ads.hpp"

#include "BuildSettings.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "game/ads/AdTriggers.hpp"
#include "game/economy/AdsUnlock.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game::Ads;
using game_test::GameSceneFixture;
using Op = platform::RecordingAdNetwork::Op;
using platform::ShowCompletionState;

// Stands in for the mini-game's hint button: anything with a RevealHint operation.
class HintProbe : public eng::Component {
 public:
  int revealed = 0;
  void RevealHint() { ++revealed; }
  static void Describe(eng::TypeBuilder<HintProbe>& t) { t.Operation("RevealHint", &HintProbe::RevealHint); }
};

// Runs the ad facade inside the real game scene. Tests call the facade or tap a control, then read
// what reached the recording network; the network's answers are triggered by hand and take effect
// on a following frame, hence the steps after them.
class AdsTest : public GameSceneFixture {
 protected:
  void SetUp() override { eng::RegisterTypes<HintProbe>(); }
  Ads& facade() { return *Ads::Of(engine()); }
  // Gives the first dress that is neither unlocked nor a present, or null when none is left. An
  // item unlocked by an earlier call is passed over, so repeated calls work through the wardrobe.
  game::ItemPtr LockedDress() {
    for (auto& i : gm().clothes)
      if (i->categoryName == "dress" && !i->unlocked() && !i->present) return i;
    return nullptr;
  }
};

TEST_F(AdsTest, StartsTheNetworkAsksForEveryPlacementAndWaitsForItBeforeTheBanner) {
  StartGame();
  EXPECT_EQ(ads->Args(Op::SetMetaData), std::vector<std::string>{"user:nonbehavioral=true"});
  EXPECT_EQ(ads->Args(Op::Initialize), std::vector<std::string>{build_settings::kAdsGameId});
  EXPECT_FALSE(ads->testMode());
  // The comparison covers order as well as content: five placements, each asked for once.
  EXPECT_EQ(ads->Args(Op::Load), (std::vector<std::string>{"rewardedVideo", "video", "rewarded_plus",
                                                           "rewarded_minigame", "rewarded_items"}));
  // "BANNER" once a frame until the network is initialised.
  int before = h.log().Count("BANNER");
  h.Step(5);
  // Measured against a baseline, since the start-up frames may already have written the line: five
  // frames must add exactly five.
  EXPECT_EQ(h.log().Count("BANNER"), before + 5);
  EXPECT_EQ(ads->Count(Op::LoadBanner), 0);
  ads->CompleteInitialization();
  h.Step(2);
  EXPECT_TRUE(h.log().Contains("ADS : INIT COMPLETE"));
  EXPECT_EQ(ads->bannerPosition, platform::BannerPosition::BottomCenter);
  EXPECT_EQ(ads->Args(Op::LoadBanner), std::vector<std::string>{"banner"});
  EXPECT_EQ(ads->Count(Op::ShowBanner), 1) << "shown at once, without waiting for the load";
  ads->BannerLoaded();
  h.Step();
  EXPECT_TRUE(h.log().Contains("Banner loaded"));
  // One show came with the load request and this second one comes from the loaded callback.
  EXPECT_EQ(ads->Count(Op::ShowBanner), 2);

  // A banner error loads it again, after a pause rather than in every frame.
  ads->BannerError("no fill");
  h.Step(2);
  EXPECT_TRUE(h.log().Contains("Banner Error: no fill"));
  // Still the single load from start-up: the error has been logged within these two frames, but
  // the retry is waiting out its pause.
  EXPECT_EQ(ads->Count(Op::LoadBanner), 1) << "not at once";
  // The extra tenth of a second carries the clock past the pause, so the second load does not hang
  // on frame rounding.
  h.StepSeconds(game::Ads::kBannerRetrySeconds + 0.1f);
  EXPECT_EQ(ads->Count(Op::LoadBanner), 2);
}

// With ads unsupported, the network gets no metadata, initialisation or show, yet the facade's own
// bookkeeping must go on as usual.
TEST_F(AdsTest, UnsupportedAdsStillLoadCountDownAndStoreTargetsButShowNothing) {
  ads->supported = false;
  StartGame();
  EXPECT_EQ(ads->Count(Op::SetMetaData), 0);
  EXPECT_EQ(ads->Count(Op::Initialize), 0);
  EXPECT_EQ(ads->Count(Op::Load), 5);
  game::ItemPtr item = LockedDress();
  facade().ShowAds();
  facade().ShowAds();
  facade().ShowRewardedToUnclockCurrentUnitorn(item);
  facade().ShowRewardedToGetMoney();
  // Two calls bring the counter to -1, the same value that the second call logs when ads are
  // supported, so the countdown does not depend on a show.
  EXPECT_EQ(facade().adsDelay, -1);
  EXPECT_EQ(facade().clothToUnlock, item);
  EXPECT_EQ(ads->Count(Op::Show), 0);
  EXPECT_TRUE(h.log().Contains("ADS TO GET MONEY"));
  // The supported message begins with the shorter one, so the check above would pass for either.
  // Only this one tells that the supported branch was not taken.
  EXPECT_FALSE(h.log().Contains("ADS TO GET MONEY is SUPPORTED"));
}

TEST_F(AdsTest, TheFirstInterstitialOfARunIsFreeAndTheCounterSurvivesSceneLoads) {
  StartGame();
  facade().ShowAds();
  EXPECT_TRUE(h.log().Contains("ADS CURR DELAY = 0"));
  EXPECT_EQ(ads->Count(Op::Show), 0);
  // Kept to compare addresses after the reload: the same object must survive, with its counter,
  // rather than an equal copy taking its place.
  Ads* first = &facade();
  LeaveAndReturn();
  EXPECT_EQ(&facade(), first) << "the game scene's copy removed itself";
  EXPECT_EQ(engine().FindObjectsOfType<Ads>().size(), 1u);
  // Drops the calls made so far, so the lists below hold only what the two shows after the reload
  // caused.
  ads->ClearCalls();
  facade().ShowAds();
  facade().ShowAds();
  // The counter goes on from 0 to -1 and -2, and both calls show a video. Had the reload reset it,
  // the first call would have logged 0 again and shown nothing.
  EXPECT_TRUE(h.log().Contains("ADS CURR DELAY = -1"));
  EXPECT_TRUE(h.log().Contains("ADS CURR DELAY = -2"));
  EXPECT_EQ(ads->Args(Op::Show), (std::vector<std::string>{"video", "video"}));
  EXPECT_EQ(ads->Args(Op::Load), (std::vector<std::string>{"video", "video"}))
      << "each show asks for the next";
}

// Drives each table row through the same steps: take baselines, ask for the placement, complete it
// with the row's state, then compare item, coins and hints with the expected flags. Rows share one
// scene, so what a row changes stays for the next; hence the baselines and a freshly picked item.
TEST_F(AdsTest, EveryCompletionStateOfEveryPlacement) {
  StartGame();
  auto* probeObject = h.Create("HintButton");
  auto* probe = probeObject->AddComponent<HintProbe>();
  struct Case {
    const char* placement;
    ShowCompletionState state;
    bool unlocks, pays, reveals;
  };
  const Case cases[] = {
      {"rewardedVideo", ShowCompletionState::Completed, true, false, false},
      {"rewardedVideo", ShowCompletionState::Skipped, false, false, false},
      {"rewardedVideo", ShowCompletionState::Unknown, false, false, false},
      {"rewarded_items", ShowCompletionState::Completed, true, false, false},
      {"rewarded_items", ShowCompletionState::Skipped, false, false, false},
      {"rewarded_plus", ShowCompletionState::Completed, false, true, false},
      {"rewarded_plus", ShowCompletionState::Skipped, false, false, false},
      {"rewarded_plus", ShowCompletionState::Unknown, false, false, false},
      {"rewarded_minigame", ShowCompletionState::Completed, false, false, true},
      {"rewarded_minigame", ShowCompletionState::Skipped, false, false, false},
      {"video", ShowCompletionState::Completed, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placement) + " " + platform::ToString(c.state));
    // A row that unlocks uses its dress up, and the next row gets another; after a row that does
    // not, the same dress comes back.
    game::ItemPtr item = LockedDress();
    ASSERT_TRUE(item);
    const int coins = eng::Prefs::GetInt("money");
    const int hints = probe->revealed;
    int raised = 0;
    // Counts how often the unlock event is raised, so a double notification fails as well as a
    // missing one.
    const int sub = facade().OnUnlockDress.Add([&] { ++raised; });
    std::string p = c.placement;
    if (p == "rewardedVideo") facade().ShowRewardedToUnclockCurrentUnitorn(item);
    if (p == "rewarded_items") facade().ShowRewardedMoneyCloth(item);
    if (p == "rewarded_plus") facade().ShowRewardedToGetMoney();
    if (p == "rewarded_minigame") facade().ShowRewardedToGetHint(probe);
    // The first interstitial request of the run only counts down to 0, so a second is needed
    // before anything is shown.
    if (p == "video") {
      facade().ShowAds();
      facade().ShowAds();
    }
    // Shows pile up over the rows, so only the latest belongs to this one. The assertion also
    // stops the test before it completes a placement that was not shown.
    ASSERT_EQ(ads->Args(Op::Show).back(), p);
    const int completions = h.log().Count("ADS : SHOW COMPLETE " + p);
    ads->Complete(p, c.state);
    // Completing only queues the callback: the count must stay as it was here and rise by one
    // after the next frame.
    EXPECT_EQ(h.log().Count("ADS : SHOW COMPLETE " + p), completions) << "not inside the call";
    h.Step();
    EXPECT_EQ(h.log().Count("ADS : SHOW COMPLETE " + p), completions + 1);
    // In rows whose placement is not given the item, it serves as a control and must stay locked.
    EXPECT_EQ(item->unlocked(), c.unlocks);
    // An unlock is also stored as 1 under the item's id; without one the key reads 0.
    EXPECT_EQ(eng::Prefs::GetInt(item->id), c.unlocks ? 1 : 0);
    EXPECT_EQ(raised, c.unlocks ? 1 : 0);
    // Only a completed rewarded_plus pays: a balance of 100 becomes 125, while a skipped or
    // unknown end leaves 100.
    EXPECT_EQ(eng::Prefs::GetInt("money"), coins + (c.pays ? 25 : 0));
    EXPECT_EQ(probe->revealed, hints + (c.reveals ? 1 : 0));
    if (p == "rewarded_plus") {
      EXPECT_TRUE(h.log().Contains(platform::ToString(c.state)));
    }
    // The handler holds a reference to this pass's raised counter, so it has to go before the
    // counter does.
    facade().OnUnlockDress.Remove(sub);
  }
  EXPECT_TRUE(h.log().Contains("ADDED 25 MONEY"));
  // A hint video for a button that is gone by the time it completes reveals nothing, safely.
  facade().ShowRewardedToGetHint(probe);
  eng::Destroy(probeObject);
  h.Step();
  ads->Complete("rewarded_minigame", ShowCompletionState::Completed);
  h.Step();
  EXPECT_TRUE(h.log().Contains("A completed hint video had no hint button left to reveal a hint on"));
}

// Covers the callbacks that only log. They are fired together without any preceding request and a
// single frame delivers them all.
TEST_F(AdsTest, EachOtherCallbackWritesItsLine) {
  StartGame();
  ads->FailInitialization("bad id");
  ads->Loaded("video");
  ads->FailLoad("video", "no fill");
  ads->FailShow("video", "not ready");
  ads->StartShow("video");
  ads->Click("video");
  h.Step();
  for (const char* line : {"ADS : INIT bad id", "ADS : LOADED", "ADS : LOAD no fill", "ADS : SHOW not ready",
                           "ADS : SHOW START", "ADS : SHOW CLICK"})
    EXPECT_TRUE(h.log().Contains(line)) << line;
  // This line is written during the call itself, so no frame is stepped before the check.
  facade().ALE();
  EXPECT_TRUE(h.log().Contains("ALE"));
}

TEST_F(AdsTest, TriggerComponentsAskTheFacade) {
  StartGame();
  ads->ClearCalls();
  eng::GameObject* canvas = engine().Find("Canvas");
  // Raised by 220 before each use, giving -180, 40, 260 and so on. The squares are 200 high, so a
  // gap of 20 keeps one from taking a tap meant for its neighbour.
  float y = -400;
  auto make = [&](const char* name) {
    eng::GameObject* g = h.Create(name, canvas);
    g->transform().MakeRect();
    g->transform().SetAnchoredPosition({0, y += 220});
    g->transform().SetSizeDelta({200, 200});
    g->AddComponent<eng::Image>();
    return g;
  };
  make("Interstitial")->AddComponent<game::ShowAdsOnClick>();
  make("CoinVideo")->AddComponent<game::ShowAdReward>();
  Tap("Canvas/Interstitial");
  EXPECT_TRUE(h.log().Contains("ADS CURR DELAY = 0"));
  Tap("Canvas/CoinVideo");
  // The interstitial tap was the free one and showed nothing, so the reward video is the only show
  // recorded.
  EXPECT_EQ(ads->Args(Op::Show), std::vector<std::string>{"rewarded_plus"});

  eng::GameObject* shows = make("ShowsBanner");
  // Switched off before the component is added, so that its enable step happens at the
  // SetActive(true) below, where the count is checked.
  shows->SetActive(false);
  shows->AddComponent<game::ShowBannerOnEnable>();
  eng::GameObject* hides = make("HidesBanner");
  hides->SetActive(false);
  hides->AddComponent<game::DisableBannerOnObjEnable>();
  shows->SetActive(true);
  EXPECT_EQ(ads->Count(Op::ShowBanner), 1);
  hides->SetActive(true);
  EXPECT_EQ(ads->Count(Op::HideBanner), 1);

  make("KeepsBannerHidden")->AddComponent<game::HideBannerUpd>();
  h.Step(3);
  // One hide came from HidesBanner and three frames add at least three more.
  EXPECT_GE(ads->Count(Op::HideBanner), 4) << "every frame while shown";

  // Without a facade the hide request fails, and says so.
  eng::Destroy(&facade().gameObject());
  h.Step();
  // Already active, so it must be switched off first for the enable step to run again, now with
  // the facade destroyed.
  hides->SetActive(false);
  hides->SetActive(true);
  EXPECT_TRUE(h.log().Contains("Failed to hide banner ad"));
}

}  // namespace
