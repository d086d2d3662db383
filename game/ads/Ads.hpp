// Ads: the one facade over the advertising network. Every ad request of the game goes through
// Ads::inst: interstitials with their pacing, rewarded videos and their rewards (an item unlock,
// 25 coins, a hint), and the banner. Lives for the whole run once created; a copy that comes
// with a later scene removes its own object.
//
// The facade's own bodies come with the economy screens; until then every request is logged and
// nothing is shown, so callers can already ask for ads.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/FieldTraits.hpp"
#include "game/wardrobe/СlothingItem.hpp"

namespace game {

class HintButton;

class Ads : public eng::Component {
 public:
  int adsDelay = 1;  // interstitial pacing counter
  ItemPtr clothToUnlock;
  eng::Ref<HintButton> hb;
  std::string banner = "banner";
  // Raised after a rewarded video has unlocked an item.
  eng::Event<> OnUnlockDress;
  static inline eng::Ref<Ads> inst;

  void ShowAds();
  void ShowRewardedToUnclockCurrentUnitorn(const ItemPtr& cloth);
  void ShowRewardedMoneyCloth(const ItemPtr& cloth);
  void ShowRewardedToGetMoney();
  void ShowRewardedToGetHint(HintButton* h);
  void ShowBannerAd();
  void HideBannerAd();
  void ALE();

  static void Describe(eng::TypeBuilder<Ads>& t);

 protected:
  void Awake() override;
};

}  // namespace game
