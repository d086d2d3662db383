// Ads: the one facade over the advertising network (platform::AdNetwork, found in its service
// slot). Every ad request of the game goes through Ads::Of(engine): interstitials with their pacing,
// rewarded videos and their rewards (an item unlock, 25 coins, a hint), and the banner at the
// bottom centre. Lives for the whole run once created; a copy that comes with a later scene
// removes its own object, so the pacing counter lasts the whole run. Without a network in the
// slot, ads count as unsupported.
//
// The network calls back from the frame loop (never inside a request); the facade is the
// listener of every initialise, load and show, and hands the banner its own callbacks.
//
//   if (Ads* ads = Ads::Of(engine())) ads->ShowAds();
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSingleton.hpp"
#include "game/wardrobe/ClothingItem.hpp"
#include "platform/ads/AdNetwork.hpp"

namespace game {

class Ads : public eng::Component, public eng::SceneSingleton<Ads> {
 public:
  // A banner that failed to load is asked for again after this long, not in the very next
  // frame: a network that has no banner would otherwise be asked (and log) every frame.
  static constexpr float kBannerRetrySeconds = 30.0f;

  using OnUnlock = eng::Event<>;

  // Placement ids, as configured for this game on the network's side.
  static constexpr const char* kInterstitial = "video";
  static constexpr const char* kRewardedItem = "rewardedVideo";
  static constexpr const char* kRewardedItems = "rewarded_items";
  static constexpr const char* kRewardedMoney = "rewarded_plus";
  static constexpr const char* kRewardedHint = "rewarded_minigame";
  static constexpr const char* kBanner = "banner";
  // Every placement with its kind (the simulated network is configured from this).
  static std::vector<platform::AdPlacement> Placements();

  int adsDelay = 1;  // interstitial pacing counter; only ever goes down
  ItemPtr clothToUnlock;
  // The hint button the last hint video was asked for. Any component that has a "RevealHint"
  // operation in its table; the mini-game's HintButton passes itself.
  eng::Ref<eng::Component> hb;
  std::string banner = kBanner;
  // Raised after a rewarded video has unlocked an item.
  OnUnlock OnUnlockDress;

  // False when a rewarded video of `placementId` cannot be had now: ads are unsupported, or the
  // network's last answer to loading it was that it has none.
  bool VideoAvailable(const std::string& placementId) const;

  void ShowAds();
  void ShowRewardedToUnclockCurrentUnitorn(const ItemPtr& cloth);
  void ShowRewardedMoneyCloth(const ItemPtr& cloth);
  void ShowRewardedToGetMoney();
  // `h`: the asking hint button (HintButton converts to it); on completion its "RevealHint"
  // operation runs.
  void ShowRewardedToGetHint(eng::Component* h);
  void ShowBannerAd();
  void HideBannerAd();
  void ALE();

  // Listener callbacks of the network.
  void OnInitializationComplete();
  void OnInitializationFailed(platform::AdError error, const std::string& message);
  void OnAdLoaded(const std::string& placementId);
  void OnAdFailedToLoad(const std::string& placementId, platform::AdError error, const std::string& message);
  void OnShowFailure(const std::string& placementId, platform::AdError error, const std::string& message);
  void OnShowStart(const std::string& placementId);
  void OnShowClick(const std::string& placementId);
  void OnShowComplete(const std::string& placementId, platform::ShowCompletionState state);
  // Banner callbacks.
  void OnBannerLoaded();
  void OnBannerError(const std::string& message);
  void OnBannerClicked() {}
  void OnBannerShown() {}
  void OnBannerHidden() {}

  static void Describe(eng::TypeBuilder<Ads>& t);

 protected:
  // Claims the singleton, starts the network and asks for every placement.
  void Awake() override;

 private:
  class Listener;
  platform::AdNetwork* Network() const;
  bool Supported() const;
  // Shows a placement and at once asks for the next ad of it.
  void ShowAndReload(const std::string& placementId);
  // Waits `delay` seconds, then until the network is up, then loads and shows the banner.
  eng::Routine WaitForInit(float delay = 0.0f);
  void RewardedResultToUnclockCurrentUnitorn(platform::ShowCompletionState state);
  void RewardedAddMoney(platform::ShowCompletionState state);
  void RewardedRevealHint(platform::ShowCompletionState state);

  std::shared_ptr<Listener> listener_;
  std::set<std::string> noFill_;  // placements whose last load failed
};

}  // namespace game
