/*
 * Records each request made to the network and answers none of them by itself. A test reads the
 * requests back with Count and Args, then calls methods such as Loaded, Complete or BannerShown to
 * decide what the game hears. These reports go through the callback queue, so they arrive from a
 * later frame and not inside the test's call. Listener reports go to the listener passed last, and
 * banner reports to the callbacks passed last.
 */
#include "platform/ads/RecordingAdNetwork.hpp"

#include <algorithm>

namespace platform {

// Captures the listener current at this moment, so one set later does not receive reports already
// queued. It is held weakly and locked only on delivery; if it has gone by then, the report is
// dropped.
template <class Fn>
void RecordingAdNetwork::ToListener(Fn fn) {
  queue_.Post([weak = listener_, fn = std::move(fn)] {
    if (AdListenerPtr l = weak.lock()) fn(*l);
  });
}

void RecordingAdNetwork::SetMetaData(const AdMetaData& metaData) {
  std::string arg = metaData.category + ":";
  // Flattens the record into one comparable string: category "user" with the entries a=1 and b=2
  // becomes "user:a=1,b=2".
  for (size_t i = 0; i < metaData.entries.size(); ++i)
    arg += (i ? "," : "") + metaData.entries[i].first + "=" + metaData.entries[i].second;
  Record(Op::SetMetaData, arg);
}

// Leaves initialized as it is; only CompleteInitialization sets it.
void RecordingAdNetwork::Initialize(const std::string& gameId, bool testMode, const AdListenerPtr& listener) {
  Record(Op::Initialize, gameId);
  testMode_ = testMode;
  listener_ = listener;
}

void RecordingAdNetwork::Load(const std::string& placementId, const AdListenerPtr& listener) {
  Record(Op::Load, placementId);
  // Replaces the listener for all placements, not just this one.
  listener_ = listener;
}

void RecordingAdNetwork::Show(const std::string& placementId, const AdListenerPtr& listener) {
  Record(Op::Show, placementId);
  listener_ = listener;
}

void RecordingAdNetwork::SetBannerPosition(BannerPosition position) {
  // The argument is empty, so a test reads the position from bannerPosition, which keeps only the
  // latest one.
  Record(Op::SetBannerPosition, "");
  bannerPosition = position;
}

void RecordingAdNetwork::LoadBanner(const std::string& placementId, BannerLoadCallbacks callbacks) {
  Record(Op::LoadBanner, placementId);
  bannerLoad_ = std::move(callbacks);
}

void RecordingAdNetwork::ShowBanner(const std::string& placementId, BannerShowCallbacks callbacks) {
  Record(Op::ShowBanner, placementId);
  bannerShow_ = std::move(callbacks);
}

void RecordingAdNetwork::HideBanner() {
  // The hidden callback does not follow from this; the test sends it with BannerHidden.
  Record(Op::HideBanner, "");
}

int RecordingAdNetwork::Count(Op op) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [op](const Call& c) { return c.op == op; }));
}

int RecordingAdNetwork::Count(Op op, const std::string& arg) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == op && c.arg == arg; }));
}

std::vector<std::string> RecordingAdNetwork::Args(Op op) const {
  std::vector<std::string> out;
  for (const Call& c : calls_)
    if (c.op == op) out.push_back(c.arg);
  return out;
}

void RecordingAdNetwork::CompleteInitialization() {
  // The flag changes at once, while the listener hears of it only when the queue delivers.
  initialized = true;
  ToListener([](AdListener& l) { l.OnInitializationComplete(); });
}
void RecordingAdNetwork::FailInitialization(const std::string& message) {
  ToListener([message](AdListener& l) { l.OnInitializationFailed(AdError::Internal, message); });
}
void RecordingAdNetwork::Loaded(const std::string& id) {
  ToListener([id](AdListener& l) { l.OnAdLoaded(id); });
}
void RecordingAdNetwork::FailLoad(const std::string& id, const std::string& message) {
  ToListener([id, message](AdListener& l) { l.OnAdFailedToLoad(id, AdError::NoFill, message); });
}
void RecordingAdNetwork::FailShow(const std::string& id, const std::string& message) {
  ToListener([id, message](AdListener& l) { l.OnShowFailure(id, AdError::NotReady, message); });
}
// Nothing checks that the id was requested or that start, click and complete come in order, so a
// test can also play out unusual sequences.
void RecordingAdNetwork::StartShow(const std::string& id) {
  ToListener([id](AdListener& l) { l.OnShowStart(id); });
}
void RecordingAdNetwork::Click(const std::string& id) {
  ToListener([id](AdListener& l) { l.OnShowClick(id); });
}
void RecordingAdNetwork::Complete(const std::string& id, ShowCompletionState state) {
  ToListener([id, state](AdListener& l) { l.OnShowComplete(id, state); });
}
void RecordingAdNetwork::BannerLoaded() {
  // Posts a copy, so a later LoadBanner does not change what is queued. An unset callback must not
  // be posted, because Deliver calls each entry unchecked and an empty std::function throws.
  if (auto cb = bannerLoad_.loaded) queue_.Post(cb);
}
void RecordingAdNetwork::BannerError(const std::string& message) {
  if (auto cb = bannerLoad_.error) queue_.Post([cb, message] { cb(message); });
}
void RecordingAdNetwork::BannerShown() {
  if (auto cb = bannerShow_.shown) queue_.Post(cb);
}
void RecordingAdNetwork::BannerClicked() {
  if (auto cb = bannerShow_.clicked) queue_.Post(cb);
}
void RecordingAdNetwork::BannerHidden() {
  if (auto cb = bannerShow_.hidden) queue_.Post(cb);
}

}  // namespace platform
