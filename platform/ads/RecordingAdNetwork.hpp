// RecordingAdNetwork: the ad network of tests. It records every request and answers none by
// itself: the test decides each callback (Complete, FailLoad, BannerError...), which then
// arrives from the frame loop like a real network's (AdCallbackQueue), at the next frame.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/AdCallbackQueue.hpp"
#include "platform/ads/AdNetwork.hpp"

namespace platform {

class RecordingAdNetwork : public AdNetwork {
 public:
  enum class Op {
    SetMetaData,
    Initialize,
    Load,
    Show,
    SetBannerPosition,
    LoadBanner,
    ShowBanner,
    HideBanner
  };
  struct Call {
    Op op;
    std::string arg;  // placement id, game id, or "category:key=value,..." for metadata
  };

  explicit RecordingAdNetwork(eng::Engine& engine) : queue_(engine) {}

  bool supported = true;
  bool initialized = false;
  BannerPosition bannerPosition = BannerPosition::TopCenter;

  bool IsSupported() const override { return supported; }
  bool IsInitialized() const override { return initialized; }
  void SetMetaData(const AdMetaData& metaData) override;
  void Initialize(const std::string& gameId, bool testMode, const AdListenerPtr& listener) override;
  void Load(const std::string& placementId, const AdListenerPtr& listener) override;
  void Show(const std::string& placementId, const AdListenerPtr& listener) override;
  void SetBannerPosition(BannerPosition position) override;
  void LoadBanner(const std::string& placementId, BannerLoadCallbacks callbacks) override;
  void ShowBanner(const std::string& placementId, BannerShowCallbacks callbacks) override;
  void HideBanner() override;

  // What was asked, in order.
  const std::vector<Call>& calls() const { return calls_; }
  int Count(Op op) const;
  int Count(Op op, const std::string& arg) const;
  std::vector<std::string> Args(Op op) const;
  void ClearCalls() { calls_.clear(); }
  bool testMode() const { return testMode_; }

  // Answers, delivered at the next frame to the listener of the latest request.
  void CompleteInitialization();  // also makes IsInitialized() true
  void FailInitialization(const std::string& message);
  void Loaded(const std::string& placementId);
  void FailLoad(const std::string& placementId, const std::string& message);
  void FailShow(const std::string& placementId, const std::string& message);
  void StartShow(const std::string& placementId);
  void Click(const std::string& placementId);
  void Complete(const std::string& placementId, ShowCompletionState state);
  void BannerLoaded();
  void BannerError(const std::string& message);
  void BannerShown();
  void BannerClicked();
  void BannerHidden();

 private:
  void Record(Op op, std::string arg) { calls_.push_back({op, std::move(arg)}); }
  template <class Fn>
  void ToListener(Fn fn);

  AdCallbackQueue queue_;
  std::vector<Call> calls_;
  std::weak_ptr<AdListener> listener_;
  BannerLoadCallbacks bannerLoad_;
  BannerShowCallbacks bannerShow_;
  bool testMode_ = false;
};

}  // namespace platform
