// The unlock offer's watch controls say when no video can be had (ads unsupported, or the
// network has none), instead of a tap that does nothing, and come back once a video loads.
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/Ads.hpp"
#include "game/economy/AdsUnlock.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;

class NoVideoTest : public GameSceneFixture {
 protected:
  game::AdsUnlock& panel() { return dynamic_cast<game::AdsUnlock&>(*gm().adsUnclock); }
  std::string Label() { return panel().noVideoLabel->text; }
  float WatchAlpha() {
    return engine().Find(WardrobePath("UnlockOffer/Box/WatchVideo"))->GetComponent<eng::Image>()->color.a;
  }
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
  struct Case {
    const char* name;
    bool supported;
    bool noFill;  // the network answered both item videos' loads with "none"
    bool video;
  };
  const Case cases[] = {
      {"a video to watch", true, false, true},
      {"ads unsupported", false, false, false},
      {"no video to load", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads->supported = c.supported;
    StartGame();
    if (c.noFill) {
      ads->FailLoad(game::Ads::kRewardedItem, "no fill");
      ads->FailLoad(game::Ads::kRewardedItems, "no fill");
      h.Step();
    }
    OfferALockedDress();
    EXPECT_EQ(Label(), c.video ? game::AdsUnlock::kVideoText : game::AdsUnlock::kNoVideoText);
    EXPECT_FLOAT_EQ(WatchAlpha(), c.video ? 1.0f : game::AdsUnlock::kNoVideoAlpha);
    if (!c.video) {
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
  ads->Loaded(game::Ads::kRewardedItem);
  h.Step(2);
  EXPECT_EQ(Label(), game::AdsUnlock::kVideoText) << "the open panel follows the network";
  EXPECT_FLOAT_EQ(WatchAlpha(), 1.0f);
}

}  // namespace
