/*
 * Turns taps, showings and frames of a screen's objects into calls on the ad facade, which is
 * looked up anew each time.
 */
#include "game/ads/AdTriggers.hpp"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "game/ads/Ads.hpp"

namespace game {

void ShowAdsOnClick::OnPointerClick(eng::PointerEventData&) {
  if (Ads* ads = Ads::Of(engine())) ads->ShowAds();
}

void ShowAdReward::OnPointerClick(eng::PointerEventData&) {
  if (Ads* ads = Ads::Of(engine())) ads->ShowRewardedToGetMoney();
}

void ShowBannerOnEnable::OnEnable() {
  if (Ads* ads = Ads::Of(engine())) ads->ShowBannerAd();
}

void DisableBannerOnObjEnable::OnEnable() {
  try {
    Ads* ads = Ads::Of(engine());
    // Sends a missing facade down the same path as a failed hide, so both log one line.
    if (!ads) throw std::runtime_error("no ad facade");
    ads->HideBannerAd();
  } catch (const std::exception&) {
    eng::Log::Info("Failed to hide banner ad");
  }
}

// One hide would not last: Ads shows the banner again whenever a load finishes.
void HideBannerUpd::Update() {
  if (Ads* ads = Ads::Of(engine())) ads->HideBannerAd();
}

}  // namespace game
