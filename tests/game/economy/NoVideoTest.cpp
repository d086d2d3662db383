// The unlock offer's watch controls and the wardrobe's coin video say when no video can be had
// (ads unsupported, or the network has none), instead of a tap that does nothing, and come back
// once a video loads.
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/Ads.hpp"
#include "game/economy/AdsUnlock.hpp"
#include "game/economy/NoVideoNotice.hpp"
#include "game/photo/PhotoNotice.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;

// One launch of the game: `supported` is set on the ad network before the start, `noFill` makes
// the loads fail after it, and `video` is the outcome the tests expect from the two.
struct VideoCase {
  const char* name;
  bool supported;
  bool noFill;  // the network answered the placement's loads with "none"
  bool video;
};
constexpr VideoCase kVideoCases[] = {
    {"a video to watch", true, false, true},
    {"ads unsupported", false, false, false},
    {"no video to load", true, true, false},
};

class NoVideoTest : public GameSceneFixture {
 protected:
  // The cast is to a reference, so a panel of another type throws std::bad_cast here instead of
  // handing a null pointer to the tests.
  game::AdsUnlock& panel() { return dynamic_cast<game::AdsUnlock&>(*gm().adsUnclock); }
  std::string Label() { return panel().noVideoLabel->text; }
  float WatchAlpha() {
    return engine().Find(WardrobePath("UnlockOffer/Box/WatchVideo"))->GetComponent<eng::Image>()->color.a;
  }
  // Takes the first locked dress that is no present and runs one frame with the panel open. FAIL()
  // returns from this helper only, so a caller goes on after the failure is recorded.
  void OfferALockedDress() {
    for (auto& i : gm().clothes) {
      if (i->categoryName == "dress" && !i->unlocked() && !i->present) {
        gm().OnChooseItem(i);
        h.Step();
        return;
      }
    }
    FAIL() << "no locked dress";
  }
};

TEST_F(NoVideoTest, TheWatchControlsSayWhetherAVideoCanBeHad) {
  for (const VideoCase& c : kVideoCases) {
    SCOPED_TRACE(c.name);
    // Set before StartGame() so that the whole start-up already runs with this case's support;
    // each case starts the game afresh.
    ads->supported = c.supported;
    StartGame();
    // The panel has two rewarded placements, one for the item and one for the items, so both loads
    // must fail before the case counts as having no video.
    if (c.noFill) {
      ads->FailLoad(game::Ads::kRewardedItem, "no fill");
      ads->FailLoad(game::Ads::kRewardedItems, "no fill");
      h.Step();
    }
    OfferALockedDress();
    EXPECT_EQ(Label(), c.video ? game::AdsUnlock::kVideoText : game::AdsUnlock::kNoVideoText);
    EXPECT_FLOAT_EQ(WatchAlpha(), c.video ? 1.0f : game::AdsUnlock::kNoVideoAlpha);
    if (!c.video) {
      // Start-up and opening the panel may have logged already; with an empty log the count of 1
      // below belongs to this one call.
      h.log().Clear();
      panel().OnWatchAds();
      EXPECT_EQ(h.log().Count("No video to unlock " + panel().GetCurrCloth()->id + " right now"), 1)
          << "a tap says why nothing plays";
    }
  }
}

TEST_F(NoVideoTest, AVideoThatLoadsLaterBringsTheControlsBack) {
  StartGame();
  ads->FailLoad(game::Ads::kRewardedItem, "no fill");
  ads->FailLoad(game::Ads::kRewardedItems, "no fill");
  h.Step();
  OfferALockedDress();
  ASSERT_EQ(Label(), game::AdsUnlock::kNoVideoText);
  // Only one of the two failed placements loads, and that is enough to bring the text and the full
  // alpha back. The panel is not reopened in between, so the change has to come from the frames
  // stepped next.
  ads->Loaded(game::Ads::kRewardedItem);
  h.Step(2);
  EXPECT_EQ(Label(), game::AdsUnlock::kVideoText) << "the open panel follows the network";
  EXPECT_FLOAT_EQ(WatchAlpha(), 1.0f);
}

TEST_F(NoVideoTest, TheCoinVideoDimsWithoutAVideoAndATapSaysSo) {
  for (const VideoCase& c : kVideoCases) {
    SCOPED_TRACE(c.name);
    ads->supported = c.supported;
    StartGame();
    // The coin video has a placement of its own, so failing this one load is enough here.
    if (c.noFill) ads->FailLoad(game::Ads::kRewardedMoney, "no fill");
    h.Step();
    eng::GameObject* coinVideo = engine().Find(WardrobePath("CoinVideo"));
    ASSERT_NE(coinVideo, nullptr);
    EXPECT_FLOAT_EQ(coinVideo->GetComponent<eng::Image>()->color.a,
                    c.video ? 1.0f : game::NoVideoNotice::kDimmedAlpha);
    auto* notice = engine().Find(WardrobePath("LookNotice"))->GetComponent<game::PhotoNotice>();
    Tap(WardrobePath("CoinVideo"));
    h.Step();
    // The notice has to be hidden when a video can play and shown in the other two cases, hence
    // the comparison with the negated flag.
    EXPECT_EQ(notice->gameObject().activeSelf(), !c.video) << "the line only when nothing can play";
    if (!c.video) EXPECT_EQ(notice->shown(), game::NoVideoNotice::kText);
    EXPECT_EQ(h.log().Count("ADS TO GET MONEY"), 1) << "the tap still reaches the ad facade";
    // The harness and its log outlive the loop's cases; without this the second case would count
    // two lines where one is expected.
    h.log().Clear();
  }
}

}  // namespace
