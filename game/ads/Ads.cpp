/*
 * Passes the game's ad requests to the network and turns completed videos into rewards. A request
 * only starts a show; the reward comes later, when OnShowComplete picks it by placement id. Since
 * that callback carries no item or button, clothToUnlock and hb hold the target in between, and a
 * new request replaces the old target. The banner goes its own way, through the WaitForInit
 * coroutine and separate callbacks.
 */
#include "game/ads/Ads.hpp"

#include "BuildSettings.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ServiceRegistry.hpp"
#include "game/kit/Singleton.hpp"
#include "game/model/GameModel.hpp"

namespace game {

using platform::AdError;
using platform::ShowCompletionState;

// The facade's listener object: the network holds it weakly, and it reaches the facade through
// a handle, so callbacks that arrive after the facade has gone do nothing.
class Ads::Listener : public platform::AdListener {
 public:
  explicit Listener(Ads* ads) : ads_(ads) {}
  void OnInitializationComplete() override {
    if (Ads* a = ads_.get()) a->OnInitializationComplete();
  }
  void OnInitializationFailed(AdError error, const std::string& message) override {
    if (Ads* a = ads_.get()) a->OnInitializationFailed(error, message);
  }
  void OnAdLoaded(const std::string& id) override {
    if (Ads* a = ads_.get()) a->OnAdLoaded(id);
  }
  void OnAdFailedToLoad(const std::string& id, AdError error, const std::string& message) override {
    if (Ads* a = ads_.get()) a->OnAdFailedToLoad(id, error, message);
  }
  void OnShowFailure(const std::string& id, AdError error, const std::string& message) override {
    if (Ads* a = ads_.get()) a->OnShowFailure(id, error, message);
  }
  void OnShowStart(const std::string& id) override {
    if (Ads* a = ads_.get()) a->OnShowStart(id);
  }
  void OnShowClick(const std::string& id) override {
    if (Ads* a = ads_.get()) a->OnShowClick(id);
  }
  void OnShowComplete(const std::string& id, ShowCompletionState state) override {
    if (Ads* a = ads_.get()) a->OnShowComplete(id, state);
  }

 private:
  eng::Ref<Ads> ads_;
};

std::vector<platform::AdPlacement> Ads::Placements() {
  using platform::AdKind;
  return {{kInterstitial, AdKind::Interstitial}, {kRewardedItem, AdKind::Rewarded},
          {kRewardedItems, AdKind::Rewarded},    {kRewardedMoney, AdKind::Rewarded},
          {kRewardedHint, AdKind::Rewarded},     {kBanner, AdKind::Banner}};
}

void Ads::Describe(eng::TypeBuilder<Ads>& t) {
  t.Field("adsDelay", &Ads::adsDelay);
  t.Field("banner", &Ads::banner);
  t.Operation("ShowAds", &Ads::ShowAds);
  t.Operation("ShowRewardedToGetMoney", &Ads::ShowRewardedToGetMoney);
  t.Operation("ShowBannerAd", &Ads::ShowBannerAd);
  t.Operation("HideBannerAd", &Ads::HideBannerAd);
  t.Operation("ALE", &Ads::ALE);
}

platform::AdNetwork* Ads::Network() const {
  return eng::Devices().Get<platform::AdNetwork>();
}

// False both for an empty slot and for a network that reports no support, so true also proves that
// Network() is not null.
bool Ads::Supported() const {
  platform::AdNetwork* n = Network();
  return n && n->IsSupported();
}

void Ads::Awake() {
  // A second copy stops here, before it could initialise the network again or start another banner
  // coroutine.
  if (!ClaimSingleton(this)) return;
  // Kept in a member because the network holds it only weakly; a listener made just for the call
  // would be gone before the first callback.
  listener_ = std::make_shared<Listener>(this);
  platform::AdNetwork* network = Network();
  if (Supported()) {
    network->SetMetaData({"user", {{"nonbehavioral", "true"}}});
    network->Initialize(build_settings::kAdsGameId, false, listener_);
  }
  if (network) {
    // The banner is not in this list: WaitForInit loads it with LoadBanner once the network is
    // initialised.
    for (const char* id : {kRewardedItem, kInterstitial, kRewardedMoney, kRewardedHint, kRewardedItems})
      network->Load(id, listener_);
  }
  StartCoroutine(WaitForInit());
}

// Looks once per frame, with no time limit, so a network that appears or finishes starting late is
// still picked up.
eng::Routine Ads::WaitForInit(float delay) {
  if (delay > 0) co_await eng::Seconds{delay};
  for (;;) {
    platform::AdNetwork* n = Network();
    if (n && n->IsInitialized()) break;
    co_await eng::NextFrame{};
    eng::Log::Info("BANNER");
  }
  // Not null here: the loop ends only with a network present, and nothing is awaited in between.
  platform::AdNetwork* n = Network();
  n->SetBannerPosition(platform::BannerPosition::BottomCenter);
  eng::Ref<Ads> self(this);
  n->LoadBanner(banner, {[self] {
                           if (Ads* a = self.get()) a->OnBannerLoaded();
                         },
                         [self](const std::string& message) {
                           if (Ads* a = self.get()) a->OnBannerError(message);
                         }});
  ShowBannerAd();
}

// Has no null check of its own; callers must have seen Supported() return true first.
void Ads::ShowAndReload(const std::string& placementId) {
  platform::AdNetwork* n = Network();
  n->Show(placementId, listener_);
  n->Load(placementId, listener_);
}

void Ads::ShowAds() {
  // Counts every request, shown or not. From the default of 1, the first call gives 0 and shows
  // nothing, the second gives -1 and shows an ad, and so does every later call while ads are
  // supported.
  adsDelay = adsDelay - 1;
  eng::Log::Info("ADS CURR DELAY = " + std::to_string(adsDelay));
  if (adsDelay < 0 && Supported()) ShowAndReload(kInterstitial);
}

void Ads::ShowRewardedToUnclockCurrentUnitorn(const ItemPtr& cloth) {
  clothToUnlock = cloth;
  if (Supported()) ShowAndReload(kRewardedItem);
}

// Differs from the request above only in its placement; both end in the same unlock.
void Ads::ShowRewardedMoneyCloth(const ItemPtr& cloth) {
  clothToUnlock = cloth;
  if (Supported()) ShowAndReload(kRewardedItems);
}

void Ads::ShowRewardedToGetMoney() {
  eng::Log::Info("ADS TO GET MONEY");
  if (!Supported()) return;
  eng::Log::Info("ADS TO GET MONEY is SUPPORTED");
  ShowAndReload(kRewardedMoney);
}

void Ads::ShowRewardedToGetHint(eng::Component* h) {
  hb = h;
  if (Supported()) ShowAndReload(kRewardedHint);
}

void Ads::ShowBannerAd() {
  platform::AdNetwork* n = Network();
  if (!n) return;
  eng::Ref<Ads> self(this);
  // Wraps a member function as a callback that does nothing once the facade is gone.
  auto call = [self](void (Ads::*method)()) {
    return [self, method] {
      if (Ads* a = self.get()) (a->*method)();
    };
  };
  n->ShowBanner(banner, {call(&Ads::OnBannerClicked), call(&Ads::OnBannerShown), call(&Ads::OnBannerHidden)});
}

void Ads::HideBannerAd() {
  if (platform::AdNetwork* n = Network()) n->HideBanner();
}

void Ads::ALE() {
  eng::Log::Info("ALE");
}

void Ads::OnBannerLoaded() {
  eng::Log::Info("Banner loaded");
  ShowBannerAd();
}

void Ads::OnBannerError(const std::string& message) {
  eng::Log::Info("Banner Error: " + message);
  // Starts the whole wait again, so a banner that keeps failing is asked for about every 30
  // seconds.
  StartCoroutine(WaitForInit(kBannerRetrySeconds));
}

void Ads::OnInitializationComplete() {
  eng::Log::Info("ADS : INIT COMPLETE");
}
void Ads::OnInitializationFailed(AdError, const std::string& message) {
  eng::Log::Info("ADS : INIT " + message);
}
void Ads::OnAdLoaded(const std::string& placementId) {
  noFill_.erase(placementId);
  eng::Log::Info("ADS : LOADED");
}
void Ads::OnAdFailedToLoad(const std::string& placementId, AdError, const std::string& message) {
  noFill_.insert(placementId);
  eng::Log::Info("ADS : LOAD " + message);
}

// A placement that has not answered yet counts as available. If "rewarded_plus" fails to load, its
// id enters noFill_ and this returns false; a later successful load erases the id and it returns
// true again.
bool Ads::VideoAvailable(const std::string& placementId) const {
  return Supported() && noFill_.count(placementId) == 0;
}
void Ads::OnShowFailure(const std::string&, AdError, const std::string& message) {
  eng::Log::Info("ADS : SHOW " + message);
}
void Ads::OnShowStart(const std::string&) {
  eng::Log::Info("ADS : SHOW START");
}
void Ads::OnShowClick(const std::string&) {
  eng::Log::Info("ADS : SHOW CLICK");
}

void Ads::OnShowComplete(const std::string& placementId, ShowCompletionState state) {
  eng::Log::Info("ADS : SHOW COMPLETE " + placementId);
  // Both item placements lead to one reward. The interstitial's id matches none of these tests, so
  // finishing it pays nothing.
  if (placementId == kRewardedItem || placementId == kRewardedItems)
    RewardedResultToUnclockCurrentUnitorn(state);
  if (placementId == kRewardedMoney) RewardedAddMoney(state);
  if (placementId == kRewardedHint) RewardedRevealHint(state);
}

void Ads::RewardedResultToUnclockCurrentUnitorn(ShowCompletionState state) {
  if (state != ShowCompletionState::Completed) return;
  if (ItemPtr item = clothToUnlock) {
    // Stores the flag; the wardrobe's buttons and the offer panel hear of it through the model.
    Model(*this).unlocks.Unlock(item->id);
  } else {
    eng::Log::Warning("A completed item video had no item to unlock");
  }
  if (!OnUnlockDress.Empty()) OnUnlockDress.Invoke();
}

void Ads::RewardedAddMoney(ShowCompletionState state) {
  eng::Log::Info(platform::ToString(state));
  if (state != ShowCompletionState::Completed) return;
  // Wherever it was watched, the coins go to the wallet; the coin labels count on its event.
  eng::Log::Info("ADDED 25 MONEY");
  Model(*this).wallet.Credit(25);
}

void Ads::RewardedRevealHint(ShowCompletionState state) {
  if (state != ShowCompletionState::Completed) return;
  // The handle is empty if the button was destroyed while the video played, for instance with its
  // screen.
  eng::Component* button = hb.get();
  if (!button) {
    eng::Log::Warning("A completed hint video had no hint button left to reveal a hint on");
    return;
  }
  // Called by name, so this code needs no knowledge of the mini-game's class; false means the type
  // has no such operation.
  if (!button->type().Call(*button, "RevealHint"))
    eng::Log::Warning("The hint button " + button->gameObject().name() + " has no RevealHint operation");
}

}  // namespace game
