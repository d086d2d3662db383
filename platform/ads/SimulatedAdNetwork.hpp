// SimulatedAdNetwork: the desktop's ad network, a stand-in for a mobile ads SDK that a player
// can actually use. It serves house ads on the AdOverlay:
//   - initialisation finishes after a short delay; loads fill after a short delay (loads asked
//     for before that wait for it);
//   - an interstitial shows a card with a countdown and a close control; a rewarded placement
//     shows a "video": a countdown and a progress bar. Watching to the end reports Completed,
//     closing earlier (the close control or the back key) reports Skipped. The game is paused
//     (time scale 0) while a full-screen ad is up, as a phone pauses the app under an ad;
//   - a banner strip that show and hide move in and out.
// A shown placement must be loaded again before it shows again. With AdsMode::Off the network
// is supported and initialises, but every load and show fails (no fill); with
// AdsMode::Unsupported IsSupported() is false and every request fails.
// Every callback arrives from the frame loop through an AdCallbackQueue.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdCallbackQueue.hpp"
#include "platform/ads/AdNetwork.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "platform/launch/LaunchOptions.hpp"

namespace platform {

class SimulatedAdNetwork : public AdNetwork {
 public:
  struct Timing {
    float initSeconds = 0.6f;
    float loadSeconds = 0.4f;
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 8.0f;
  };

  // `placements`: the placements configured for this game on the network's side.
  SimulatedAdNetwork(eng::Engine& engine, AdsMode mode, std::vector<AdPlacement> placements, Timing timing);
  SimulatedAdNetwork(eng::Engine& engine, AdsMode mode, std::vector<AdPlacement> placements)
      : SimulatedAdNetwork(engine, mode, std::move(placements), Timing{}) {}
  ~SimulatedAdNetwork() override;

  bool IsSupported() const override { return mode_ != AdsMode::Unsupported; }
  bool IsInitialized() const override { return initialized_; }
  void SetMetaData(const AdMetaData& metaData) override;
  void Initialize(const std::string& gameId, bool testMode, const AdListenerPtr& listener) override;
  void Load(const std::string& placementId, const AdListenerPtr& listener) override;
  void Show(const std::string& placementId, const AdListenerPtr& listener) override;
  void SetBannerPosition(BannerPosition position) override;
  void LoadBanner(const std::string& placementId, BannerLoadCallbacks callbacks) override;
  void ShowBanner(const std::string& placementId, BannerShowCallbacks callbacks) override;
  void HideBanner() override;

  // For tests and the window check.
  const AdOverlay& overlay() const { return overlay_; }
  bool showing() const { return !showingId_.empty(); }
  bool nonBehavioural() const { return nonBehavioural_; }
  // Closes the full-screen ad as the close control does.
  void CloseAd();

 private:
  const AdPlacement* Find(const std::string& id) const;
  void FinishInitialisation();
  void ScheduleLoad(const std::string& placementId, std::weak_ptr<AdListener> listener);
  void Tick();
  void EndShow(ShowCompletionState state);
  void UpdateBanner();

  eng::Engine& engine_;
  AdsMode mode_;
  std::vector<AdPlacement> placements_;
  Timing timing_;
  AdCallbackQueue queue_;
  AdOverlay overlay_;
  int tickSystem_ = 0;

  bool initialized_ = false;
  bool initialising_ = false;
  bool nonBehavioural_ = false;
  std::vector<std::pair<std::string, std::weak_ptr<AdListener>>> waitingForInit_;
  std::set<std::string> loaded_;

  // The full-screen ad being shown.
  std::string showingId_;
  AdKind showingKind_ = AdKind::Interstitial;
  std::weak_ptr<AdListener> showingListener_;
  float shownSeconds_ = 0;
  float pausedTimeScale_ = 1;

  // The banner.
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
  bool bannerLoaded_ = false;
  bool bannerWanted_ = false;
  BannerShowCallbacks bannerCallbacks_;
};

}  // namespace platform
