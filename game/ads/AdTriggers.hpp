// The small components that screens carry to ask the ad facade for something when they are
// tapped, shown, or while they are up. Each goes through Ads::Of(engine()) and does nothing while
// there is no facade.
//   ShowAdsOnClick            tapped: an interstitial (subject to the facade's pacing)
//   ShowAdReward              tapped: the coin video
//   ShowBannerOnEnable        each time its object is shown: show the banner
//   DisableBannerOnObjEnable  each time its object is shown: hide the banner ("Failed to hide
//                             banner ad" in the log if that cannot be done)
//   HideBannerUpd             every frame while its object is shown: hide the banner, so it
//                             stays hidden while that screen is up
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

class ShowAdsOnClick : public eng::Component, public eng::PointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<ShowAdsOnClick>&) {}
};

class ShowAdReward : public eng::Component, public eng::PointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<ShowAdReward>&) {}
};

class ShowBannerOnEnable : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<ShowBannerOnEnable>&) {}

 protected:
  void OnEnable() override;
};

class DisableBannerOnObjEnable : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<DisableBannerOnObjEnable>&) {}

 protected:
  void OnEnable() override;
};

class HideBannerUpd : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<HideBannerUpd>&) {}

 protected:
  void Update() override;
};

}  // namespace game
