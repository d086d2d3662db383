// AdNetwork: the advertising network as the game sees it, in the shape of a mobile ads SDK:
// a supported query, initialisation, loading and showing placements, and a banner. The game's
// ad facade (game/ads/Ads) is its only caller.
//
// Callbacks are never called inside the call that asked for them: every implementation queues
// them and delivers them on the main thread from the frame loop (AdCallbackQueue). A listener
// or callback whose owner is gone by then is skipped, so a facade may go away at any time.
//
// Implementations: SimulatedAdNetwork (the desktop's house ads, drawn by the engine's UI),
// RecordingAdNetwork (tests decide every callback). The app puts one into
// eng::Devices() at start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AdKind { Interstitial, Rewarded, Banner };

// One placement as configured on the network's side for this game.
struct AdPlacement {
  std::string id;
  AdKind kind;
};

// How a shown ad ended: watched to the end, closed early, or ended in some other way.
enum class ShowCompletionState { Completed, Skipped, Unknown };
const char* ToString(ShowCompletionState state);

enum class AdError {
  NotSupported,     // the device cannot show ads
  NotInitialized,   // asked before initialisation finished
  InvalidArgument,  // a placement the network does not know
  NoFill,           // nothing to show
  NotReady,         // the placement was not loaded
  AlreadyShowing,   // another full-screen ad is up
  Internal,
};
const char* ToString(AdError error);

enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

// The one object the facade hands to initialise, load and show.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdError error, const std::string& message) = 0;
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, AdError error,
                                const std::string& message) = 0;
  virtual void OnShowFailure(const std::string& placementId, AdError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};
// Held weakly by the networks: a listener that has gone receives nothing.
using AdListenerPtr = std::shared_ptr<AdListener>;

struct BannerLoadCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> error;
};

struct BannerShowCallbacks {
  std::function<void()> clicked;
  std::function<void()> shown;
  std::function<void()> hidden;
};

// A metadata record ("user": {"nonbehavioral": "true"}) handed over before initialisation.
struct AdMetaData {
  std::string category;
  std::vector<std::pair<std::string, std::string>> entries;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Whether ads can be shown on this device at all.
  virtual bool IsSupported() const = 0;
  // Whether initialisation has finished.
  virtual bool IsInitialized() const = 0;
  virtual void SetMetaData(const AdMetaData& metaData) = 0;
  virtual void Initialize(const std::string& gameId, bool testMode, const AdListenerPtr& listener) = 0;
  // Prepares an ad of the placement; the listener hears OnAdLoaded or OnAdFailedToLoad.
  virtual void Load(const std::string& placementId, const AdListenerPtr& listener) = 0;
  // Shows a loaded ad; the listener hears OnShowStart ... OnShowComplete, or OnShowFailure.
  virtual void Show(const std::string& placementId, const AdListenerPtr& listener) = 0;

  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void LoadBanner(const std::string& placementId, BannerLoadCallbacks callbacks) = 0;
  // Shows the banner once it is loaded (at once if it is).
  virtual void ShowBanner(const std::string& placementId, BannerShowCallbacks callbacks) = 0;
  // Hides the banner and keeps it loaded.
  virtual void HideBanner() = 0;
};

}  // namespace platform
