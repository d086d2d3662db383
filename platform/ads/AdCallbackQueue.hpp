// AdCallbackQueue: how the ad networks hand their callbacks to the game. A callback posted here
// runs on the main thread from the engine's frame loop (input phase, after tap routing), never
// inside the call that posted it: at the earliest in the next frame, or once `delaySeconds` of
// real (unscaled) time have passed. Callbacks run in the order they become due, ties in the
// order they were posted; one posted while the queue is being delivered waits for the next frame.
#pragma once

#include <functional>
#include <vector>

namespace eng {
class Engine;
}

namespace platform {

class AdCallbackQueue {
 public:
  explicit AdCallbackQueue(eng::Engine& engine);
  ~AdCallbackQueue();
  AdCallbackQueue(const AdCallbackQueue&) = delete;
  AdCallbackQueue& operator=(const AdCallbackQueue&) = delete;

  void Post(std::function<void()> callback, double delaySeconds = 0.0);
  // Drops everything not yet delivered.
  void Clear() { pending_.clear(); }
  int pendingCount() const { return static_cast<int>(pending_.size()); }
  eng::Engine& engine() const { return engine_; }

 private:
  void Deliver();

  struct Pending {
    double due;
    long long postedFrame;
    long long order;
    std::function<void()> callback;
  };
  eng::Engine& engine_;
  int systemId_ = 0;
  long long nextOrder_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace platform
