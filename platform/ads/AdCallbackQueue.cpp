/*
 * Keeps posted callbacks in pending_ and runs the due ones from an input-phase system registered
 * for the queue's lifetime. Post stamps each entry with a time, a frame and a running number, and
 * Deliver selects and sorts by these stamps.
 */
#include "platform/ads/AdCallbackQueue.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace platform {

AdCallbackQueue::AdCallbackQueue(eng::Engine& engine) : engine_(engine) {
  systemId_ = engine_.AddSystem(eng::FramePhase::Input, [this] { Deliver(); });
}

AdCallbackQueue::~AdCallbackQueue() {
  // The system's lambda holds this, so it must not outlive the queue.
  engine_.RemoveSystem(systemId_);
}

void AdCallbackQueue::Post(std::function<void()> callback, double delaySeconds) {
  const eng::TimeState& t = engine_.time();
  pending_.push_back(
      {t.unscaledTime + std::max(0.0, delaySeconds), t.frameCount, nextOrder_++, std::move(callback)});
}

void AdCallbackQueue::Deliver() {
  const eng::TimeState& t = engine_.time();
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (Pending& p : pending_) {
    // Never in the frame it was posted in, and not before its time.
    if (p.postedFrame < t.frameCount && p.due <= t.unscaledTime + 1e-9)
      due.push_back(std::move(p));
    else
      later.push_back(std::move(p));
  }
  // pending_ is settled before any callback runs, so a callback may call Post or Clear without
  // disturbing the loop below.
  pending_ = std::move(later);
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Pending& p : due) p.callback();
}

}  // namespace platform
