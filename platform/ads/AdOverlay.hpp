// AdOverlay: what the simulated ad network puts on the screen, drawn by the engine's UI on a
// canvas of its own above every canvas of the game (it survives scene loads):
//   - the full-screen house ad: a dimmed screen that takes every tap, a card with the ad, a
//     countdown line, for rewarded videos a progress bar, and a close control;
//   - the banner: a strip (900 x 140 canvas units) at one of the screen's edges, bottom centre
//     by default.
// The canvas is scaled like the game's (1080 x 1920 reference, width and height matched
// half-half), so the banner covers the same canvas units at every window shape and the game's
// screens can keep that area clear. Built on first use; destroyed with the overlay.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.hpp"
#include "platform/ads/AdNetwork.hpp"

namespace eng {
class Engine;
class GameObject;
class Text;
class Image;
}  // namespace eng

namespace platform {

class AdOverlay {
 public:
  static constexpr float kBannerWidth = 900.0f;
  static constexpr float kBannerHeight = 140.0f;
  static constexpr int kSortingOrder = 1000;

  struct Handlers {
    std::function<void()> close;        // the close control of the full-screen ad
    std::function<void()> click;        // a tap on the ad's card
    std::function<void()> bannerClick;  // a tap on the banner
  };

  AdOverlay(eng::Engine& engine, Handlers handlers);
  ~AdOverlay();
  AdOverlay(const AdOverlay&) = delete;
  AdOverlay& operator=(const AdOverlay&) = delete;

  void ShowFullScreen(AdKind kind, const std::string& placementId);
  // Seconds left on the countdown and, for a rewarded video, how much has played (0..1).
  void SetProgress(float secondsLeft, float played);
  void HideFullScreen();
  bool fullScreenShown() const;

  void ShowBanner(BannerPosition position);
  void HideBanner();
  bool bannerShown() const;

  // The overlay's canvas object (none until first use); scripts reach its controls as
  // "AdOverlay/FullScreen/Card/Close", "AdOverlay/Banner".
  eng::GameObject* root() const { return root_.get(); }

 private:
  void Build();

  eng::Engine& engine_;
  Handlers handlers_;
  eng::Ref<eng::GameObject> root_, fullScreen_, banner_, progressBar_;
  eng::Ref<eng::Text> title_, body_, countdown_;
  eng::Ref<eng::Image> progressFill_;
  AdKind kind_ = AdKind::Interstitial;
};

}  // namespace platform
