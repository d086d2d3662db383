// The present button: shown and shaking while a present is locked, a tap offers a random locked
// present, the 120 s re-show, the unlock event, and the "grab presents names" command.
#include <set>

#include "engine/assets/Texture.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/ui/Button.hpp"
#include "game/ads/Ads.hpp"
#include "game/economy/AdsUnlock.hpp"
#include "game/economy/PresentManager.hpp"
#include "platform/launch/DevCommands.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;
using platform::ShowCompletionState;

class PresentsTest : public GameSceneFixture {
 protected:
  game::PresentManager& presents() {
    return *engine().Find(WardrobePath("PresentButton"))->GetComponent<game::PresentManager>();
  }
  eng::GameObject& button() { return presents().btn->gameObject(); }
  game::AdsUnlock& Offer() { return dynamic_cast<game::AdsUnlock&>(*gm().adsUnclock); }
  std::vector<game::ItemPtr> LockedPresents() {
    std::vector<game::ItemPtr> out;
    for (auto& i : gm().clothes)
      if (i->present && !i->unlocked()) out.push_back(i);
    return out;
  }
  void Unlock(const game::ItemPtr& item) { model().unlocks.Unlock(item->id); }
  // Long waits in half-second frames, without drawing: only game time matters here.
  void StepSeconds(float s) {
    eng::DrawSystem& draw = engine().Service<eng::DrawSystem>();
    eng::DrawDevice* device = draw.device();
    draw.SetDevice(nullptr);
    for (float t = 0; t < s; t += 0.5f) engine().Step(0.5f);
    draw.SetDevice(device);
  }
};

TEST_F(PresentsTest, ShakesWhileAPresentIsLockedAndEveryTapOffersTheOneLeft) {
  StartGame();
  ASSERT_GE(LockedPresents().size(), 2u) << "the shipped catalogue has presents";
  EXPECT_TRUE(button().activeInHierarchy());
  std::set<float> xs;
  for (int i = 0; i < 20; ++i) {
    h.Step();
    xs.insert(button().transform().anchoredPosition().x);
  }
  EXPECT_GT(xs.size(), 3u) << "the button shakes";

  // Leave exactly one locked present: every tap offers it, in the present variant.
  auto locked = LockedPresents();
  for (size_t i = 1; i < locked.size(); ++i) Unlock(locked[i]);
  for (int round = 0; round < 3; ++round) {
    presents().OnButtonClick();
    EXPECT_EQ(Offer().GetCurrCloth(), locked[0]);
    EXPECT_TRUE(h.log().Contains(locked[0]->id + " present"));
    EXPECT_FALSE(engine().Find(WardrobePath("UnlockOffer/Box/CoinBuy"))->activeSelf()) << "no coin purchase";
    EXPECT_TRUE(locked[0]->isTakenOn()) << "tried on";
    EXPECT_FALSE(button().activeSelf());
    Offer().OnLater();
  }
}

TEST_F(PresentsTest, ATapHidesTheButtonForTwoMinutesWhileALockedPresentRemains) {
  StartGame();
  presents().OnButtonClick();
  Offer().OnLater();
  StepSeconds(119);
  EXPECT_FALSE(button().activeSelf());
  StepSeconds(1.5f);
  EXPECT_TRUE(button().activeSelf()) << "back after 120 s";

  // With no locked present left, the scheduled call leaves it hidden.
  presents().OnButtonClick();
  Offer().OnLater();
  for (auto& p : LockedPresents()) Unlock(p);
  StepSeconds(121);
  EXPECT_FALSE(button().activeSelf());
  presents().OnButtonClick();  // nothing to offer
  EXPECT_FALSE(Offer().gameObject().activeSelf());
}

TEST_F(PresentsTest, AVideoUnlockHidesTheButtonWhileAnythingIsStillLocked) {
  StartGame();
  ASSERT_TRUE(button().activeSelf());
  game::ClothButton* locked = nullptr;
  for (auto* b : ShownItemButtons())
    if (!b->cloth->unlocked()) locked = b;
  gm().OnChooseItem(locked);
  Offer().OnWatchAds();
  ads->Complete("rewardedVideo", ShowCompletionState::Completed);
  h.Step();
  EXPECT_FALSE(button().activeSelf()) << "an ordinary item's unlock hides it too";

  // When the last locked item of the catalogue is unlocked, the event leaves it as it is.
  presents().ShowButton();
  ASSERT_TRUE(button().activeSelf());
  for (auto& i : gm().clothes)
    if (!i->unlocked()) Unlock(i);
  game::Ads::Of(engine())->OnUnlockDress.Invoke();
  EXPECT_TRUE(button().activeSelf());
}

TEST_F(PresentsTest, WithoutPresentsTheButtonNeverShows) {
  StartGame();
  for (auto& p : LockedPresents()) Unlock(p);
  LeaveAndReturn();
  EXPECT_FALSE(button().activeSelf());
  StepSeconds(1);
  EXPECT_FALSE(button().activeSelf());
}

TEST_F(PresentsTest, GrabbingPresentNamesTwiceListsEachTwice) {
  StartGame();
  gm().presnents = {eng::Sprite::Create(eng::Texture::Create(1, 1)),
                    eng::Sprite::Create(eng::Texture::Create(1, 1))};
  gm().presnents[0]->name = "bags_9";
  gm().presnents[1]->name = "pets_7";
  gm().presentsNames.clear();
  ASSERT_TRUE(platform::DevCommands::Run("grab presents names", engine()));
  ASSERT_TRUE(platform::DevCommands::Run("grab presents names", engine()));
  EXPECT_EQ(gm().presentsNames, (std::vector<std::string>{"bags_9", "pets_7", "bags_9", "pets_7"}));
}

}  // namespace
