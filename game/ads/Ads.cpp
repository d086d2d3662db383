#include "game/ads/Ads.hpp"

#include "engine/core/Log.hpp"
#include "game/kit/Singleton.hpp"

namespace game {

void Ads::Describe(eng::TypeBuilder<Ads>& t) {
  t.Field("adsDelay", &Ads::adsDelay);
  t.Field("banner", &Ads::banner);
  t.Operation("ShowAds", &Ads::ShowAds);
  t.Operation("ShowRewardedToGetMoney", &Ads::ShowRewardedToGetMoney);
  t.Operation("ShowBannerAd", &Ads::ShowBannerAd);
  t.Operation("HideBannerAd", &Ads::HideBannerAd);
  t.Operation("ALE", &Ads::ALE);
}

void Ads::Awake() {
  ClaimSingleton(this, inst);
}

void Ads::ShowAds() {
  eng::Log::Info("Ads: interstitial requested (no ad network yet)");
}
void Ads::ShowRewardedToUnclockCurrentUnitorn(const ItemPtr& cloth) {
  clothToUnlock = cloth;
  eng::Log::Info("Ads: item video requested (no ad network yet)");
}
void Ads::ShowRewardedMoneyCloth(const ItemPtr& cloth) {
  clothToUnlock = cloth;
  eng::Log::Info("Ads: item video requested (no ad network yet)");
}
void Ads::ShowRewardedToGetMoney() {
  eng::Log::Info("ADS TO GET MONEY");
}
void Ads::ShowRewardedToGetHint(HintButton*) {
  eng::Log::Info("Ads: hint video requested (no ad network yet)");
}
void Ads::ShowBannerAd() {}
void Ads::HideBannerAd() {}
void Ads::ALE() {
  eng::Log::Info("ALE");
}

}  // namespace game
