// ShareSheet: the system's way of sharing one file with a subject and a text. Reached through
// eng::Devices().Get<ShareSheet>(); app::Services sets the desktop one, tests a RecordingShareSheet.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// How one share ended. It is settled once, from any thread (the desktop sheet learns the outcome
// when its helper program ends, on a thread of its own); the game reads it each frame until it is
// no longer pending.
class ShareResult {
 public:
  enum class State { Pending, Shared, Failed };

  // A result that is settled already.
  static std::shared_ptr<ShareResult> Settled(bool shared, std::string reason = {}) {
    auto r = std::make_shared<ShareResult>();
    r->Settle(shared, std::move(reason));
    return r;
  }

  State state() const { return state_.load(std::memory_order_acquire); }
  // Why the share failed; read it once the state is no longer pending.
  const std::string& reason() const { return reason_; }

  // The first call counts; later ones change nothing.
  void Settle(bool shared, std::string reason = {}) {
    if (settling_.exchange(true)) return;
    reason_ = std::move(reason);
    state_.store(shared ? State::Shared : State::Failed, std::memory_order_release);
  }

 private:
  std::atomic<State> state_{State::Pending};
  std::atomic<bool> settling_{false};
  std::string reason_;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  // Hands the file over; never null. A file that cannot be handed over fails at once (the sheet
  // logs why); otherwise the result settles when the system says how the share went.
  virtual std::shared_ptr<ShareResult> Share(const std::filesystem::path& file, const std::string& subject,
                                             const std::string& text) = 0;
};

}  // namespace platform
