/*
 * Plays an ad network out of a few flags, the placement list and a callback queue. Requests are
 * checked at once but answered through the queue, so a listener is not called from inside its own
 * request. A full-screen ad goes through Initialize, Load and Show, then Tick advances it each
 * frame until its time is up or CloseAd ends it; both endings pass through EndShow. The banner has
 * its own state and appears once it is both loaded and wanted, in whichever order that happens.
 */
#include "platform/ads/SimulatedAdNetwork.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace platform {

namespace {

const char* kUnsupported = "ads are not supported on this device";

// Calls `fn` on the listener if it is still there.
template <class Fn>
std::function<void()> ToListener(std::weak_ptr<AdListener> weak, Fn fn) {
  // Only a weak reference waits in the queue, so a pending answer does not keep the listener
  // alive, and it is dropped if the listener is gone by then.
  return [weak = std::move(weak), fn = std::move(fn)] {
    if (AdListenerPtr l = weak.lock()) fn(*l);
  };
}

}  // namespace

// The overlay gets three callbacks: close, a click on the full-screen ad and a click on the
// banner. The first ends the ad directly; the clicks only post an answer.
SimulatedAdNetwork::SimulatedAdNetwork(eng::Engine& engine, AdsMode mode, std::vector<AdPlacement> placements,
                                       Timing timing)
    : engine_(engine),
      mode_(mode),
      placements_(std::move(placements)),
      timing_(timing),
      queue_(engine),
      overlay_(engine, {[this] { CloseAd(); },
                        [this] {
                          if (!showing()) return;
                          // The id is copied, so the click still names its ad if the ad ends
                          // before delivery.
                          queue_.Post(ToListener(showingListener_,
                                                 [id = showingId_](AdListener& l) { l.OnShowClick(id); }));
                        },
                        [this] {
                          if (auto clicked = bannerCallbacks_.clicked) queue_.Post(clicked);
                        }}) {
  tickSystem_ = engine_.AddSystem(eng::FramePhase::Input, [this] { Tick(); });
  eng::Log::Info(std::string("Simulated ad network: ads ") + std::string(ToString(mode_)));
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // The system's lambda holds this, so it must be removed before the object goes. An ad still up
  // would otherwise leave the game at time scale 0.
  engine_.RemoveSystem(tickSystem_);
  if (showing()) engine_.SetTimeScale(pausedTimeScale_);
}

const AdPlacement* SimulatedAdNetwork::Find(const std::string& id) const {
  for (const AdPlacement& p : placements_)
    if (p.id == id) return &p;
  return nullptr;
}

void SimulatedAdNetwork::SetMetaData(const AdMetaData& metaData) {
  if (metaData.category != "user") return;
  // Any "nonbehavioral" value other than exactly "true" turns the flag off.
  for (const auto& [key, value] : metaData.entries)
    if (key == "nonbehavioral") nonBehavioural_ = value == "true";
}

void SimulatedAdNetwork::Initialize(const std::string& gameId, bool testMode, const AdListenerPtr& listener) {
  std::weak_ptr<AdListener> weak = listener;
  if (!IsSupported()) {
    queue_.Post(ToListener(
        weak, [](AdListener& l) { l.OnInitializationFailed(AdError::NotSupported, kUnsupported); }));
    return;
  }
  if (gameId.empty()) {
    queue_.Post(ToListener(weak, [](AdListener& l) {
      l.OnInitializationFailed(AdError::InvalidArgument, "no game identifier");
    }));
    return;
  }
  if (initialized_) {
    queue_.Post(ToListener(weak, [](AdListener& l) { l.OnInitializationComplete(); }));
    return;
  }
  eng::Log::Info("Simulated ad network: initialising game " + gameId + (testMode ? " (test mode)" : ""));
  if (initialising_) return;
  initialising_ = true;
  queue_.Post(
      [this, weak] {
        // State changes before the listener is told, so its callback already finds IsInitialized()
        // true and the waiting loads scheduled.
        FinishInitialisation();
        if (AdListenerPtr l = weak.lock()) l->OnInitializationComplete();
      },
      timing_.initSeconds);
}

void SimulatedAdNetwork::FinishInitialisation() {
  initialized_ = true;
  initialising_ = false;
  // Each waiting load still takes its own delay: with the default timing, one asked for right
  // after Initialize is answered after about 0.6 + 0.4 = 1.0 s.
  auto waiting = std::move(waitingForInit_);
  waitingForInit_.clear();
  for (auto& [id, weak] : waiting) ScheduleLoad(id, weak);
}

void SimulatedAdNetwork::Load(const std::string& placementId, const AdListenerPtr& listener) {
  std::weak_ptr<AdListener> weak = listener;
  auto fail = [&](AdError error, std::string message) {
    queue_.Post(ToListener(weak, [placementId, error, message](AdListener& l) {
      l.OnAdFailedToLoad(placementId, error, message);
    }));
  };
  if (!IsSupported()) return fail(AdError::NotSupported, kUnsupported);
  const AdPlacement* p = Find(placementId);
  // Banners are refused here because they load through LoadBanner and never enter loaded_.
  if (!p || p->kind == AdKind::Banner)
    return fail(AdError::InvalidArgument, "placement " + placementId + " is not configured for this game");
  if (!initialized_) {
    if (!initialising_) return fail(AdError::NotInitialized, "the network is not initialised");
    // The id has passed the checks above, so FinishInitialisation can schedule it without checking
    // again.
    waitingForInit_.emplace_back(placementId, weak);
    return;
  }
  ScheduleLoad(placementId, weak);
}

void SimulatedAdNetwork::ScheduleLoad(const std::string& placementId, std::weak_ptr<AdListener> listener) {
  queue_.Post(
      [this, placementId, listener] {
        AdListenerPtr l = listener.lock();
        if (mode_ == AdsMode::Off) {
          if (l) l->OnAdFailedToLoad(placementId, AdError::NoFill, "no ad available for " + placementId);
          return;
        }
        // The placement becomes ready even if its listener has gone. Loading it twice leaves one
        // entry in the set, good for one show.
        loaded_.insert(placementId);
        if (l) l->OnAdLoaded(placementId);
      },
      timing_.loadSeconds);
}

void SimulatedAdNetwork::Show(const std::string& placementId, const AdListenerPtr& listener) {
  std::weak_ptr<AdListener> weak = listener;
  auto fail = [&](AdError error, std::string message) {
    queue_.Post(ToListener(weak, [placementId, error, message](AdListener& l) {
      l.OnShowFailure(placementId, error, message);
    }));
  };
  if (!IsSupported()) return fail(AdError::NotSupported, kUnsupported);
  if (!initialized_) return fail(AdError::NotInitialized, "the network is not initialised");
  const AdPlacement* p = Find(placementId);
  if (!p || p->kind == AdKind::Banner)
    return fail(AdError::InvalidArgument, "placement " + placementId + " is not configured for this game");
  if (showing()) return fail(AdError::AlreadyShowing, "another ad is showing");
  // With AdsMode::Off nothing ever enters loaded_, so a show of a configured placement ends here
  // as NotReady.
  if (!loaded_.count(placementId))
    return fail(AdError::NotReady, "placement " + placementId + " is not ready");

  loaded_.erase(placementId);
  showingId_ = placementId;
  showingKind_ = p->kind;
  showingListener_ = weak;
  shownSeconds_ = 0;
  // Saved before the pause, so a game running at 0.5 returns to 0.5. The showing() check above
  // keeps a second Show from saving the 0 set here.
  pausedTimeScale_ = engine_.time().timeScale;
  engine_.SetTimeScale(0);
  overlay_.ShowFullScreen(p->kind, placementId);
  overlay_.SetProgress(
      showingKind_ == AdKind::Rewarded ? timing_.rewardedSeconds : timing_.interstitialSeconds, 0);
  queue_.Post(ToListener(weak, [placementId](AdListener& l) { l.OnShowStart(placementId); }));
}

void SimulatedAdNetwork::Tick() {
  if (!showing()) return;
  // The back key closes the ad, as on a phone, and does not reach the game under it.
  if (engine_.input().backKeyUp()) {
    engine_.input().ConsumeBack();
    CloseAd();
    return;
  }
  // The press is swallowed as well, though only the release closes the ad.
  if (engine_.input().backKeyDown()) engine_.input().ConsumeBack();
  const float duration =
      showingKind_ == AdKind::Rewarded ? timing_.rewardedSeconds : timing_.interstitialSeconds;
  // Scaled time stands still while the ad is up, so the countdown needs the unscaled one.
  shownSeconds_ += engine_.time().unscaledDeltaTime;
  // Two seconds into an 8 s rewarded ad this passes 6 s left and 0.25 done. A zero duration counts
  // as fully done, which avoids the division.
  overlay_.SetProgress(duration - shownSeconds_, duration > 0 ? shownSeconds_ / duration : 1.0f);
  if (shownSeconds_ >= duration) EndShow(ShowCompletionState::Completed);
}

void SimulatedAdNetwork::CloseAd() {
  if (!showing()) return;
  const float duration =
      showingKind_ == AdKind::Rewarded ? timing_.rewardedSeconds : timing_.interstitialSeconds;
  // Closing a 5 s interstitial after 3 s gives Skipped.
  EndShow(shownSeconds_ >= duration ? ShowCompletionState::Completed : ShowCompletionState::Skipped);
}

void SimulatedAdNetwork::EndShow(ShowCompletionState state) {
  overlay_.HideFullScreen();
  engine_.SetTimeScale(pausedTimeScale_);
  // Taking the id also makes showing() false, so by the time OnShowComplete arrives this ad no
  // longer blocks another Show.
  std::string id = std::exchange(showingId_, std::string());
  queue_.Post(ToListener(showingListener_, [id, state](AdListener& l) { l.OnShowComplete(id, state); }));
  showingListener_.reset();
}

void SimulatedAdNetwork::SetBannerPosition(BannerPosition position) {
  bannerPosition_ = position;
  // A strip already up is shown again at the new place, without a second shown callback.
  if (overlay_.bannerShown()) overlay_.ShowBanner(position);
}

void SimulatedAdNetwork::LoadBanner(const std::string& placementId, BannerLoadCallbacks callbacks) {
  auto fail = [&](std::string message) {
    if (callbacks.error) queue_.Post([error = callbacks.error, message] { error(message); });
  };
  if (!IsSupported()) return fail(kUnsupported);
  if (!initialized_) return fail("the network is not initialised");
  const AdPlacement* p = Find(placementId);
  if (!p || p->kind != AdKind::Banner)
    return fail("placement " + placementId + " is not a banner of this game");
  queue_.Post(
      [this, callbacks, placementId] {
        if (mode_ == AdsMode::Off) {
          if (callbacks.error) callbacks.error("no banner available for " + placementId);
          return;
        }
        bannerLoaded_ = true;
        // A ShowBanner made inside this callback puts the strip up at once, as bannerLoaded_ is
        // already set; the UpdateBanner below then finds it shown and does nothing.
        if (callbacks.loaded) callbacks.loaded();
        UpdateBanner();
      },
      timing_.loadSeconds);
}

void SimulatedAdNetwork::ShowBanner(const std::string&, BannerShowCallbacks callbacks) {
  bannerCallbacks_ = std::move(callbacks);
  // The wish is kept if the load is not done yet, and the strip comes up when it is.
  bannerWanted_ = true;
  UpdateBanner();
}

void SimulatedAdNetwork::HideBanner() {
  // Cleared even when no strip is up, so a banner still loading does not appear afterwards.
  // bannerLoaded_ stays set, so a later ShowBanner needs no new load.
  bannerWanted_ = false;
  if (!overlay_.bannerShown()) return;
  overlay_.HideBanner();
  if (auto hidden = bannerCallbacks_.hidden) queue_.Post(hidden);
}

void SimulatedAdNetwork::UpdateBanner() {
  if (!bannerWanted_ || !bannerLoaded_ || overlay_.bannerShown()) return;
  overlay_.ShowBanner(bannerPosition_);
  if (auto shown = bannerCallbacks_.shown) queue_.Post(shown);
}

}  // namespace platform
