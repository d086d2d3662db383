/*
 * Kept threads and the caller claim job indices from one shared counter under a mutex and run each
 * job unlocked. Run publishes the job and wakes the workers, then returns once no index is left or
 * running. There is one job slot, so calls to Run must not overlap.
 */
#include "engine/render/RasterPool.hpp"

#include "engine/core/CoreCount.hpp"

#include <algorithm>

namespace eng {

RasterPool::RasterPool(int threads) {
  if (threads <= 0) threads = std::clamp(UsableCores(), 1, kMaxThreads);
  threads = std::clamp(threads, 1, kMaxThreads);
  // Starts at 1 because the caller counts as a thread: threads = 4 makes 3 workers.
  for (int i = 1; i < threads; ++i) {
    try {
      workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;  // fewer threads: the bands are drawn by those there are
    }
  }
}

RasterPool::~RasterPool() {
  {
    // Setting the flag under the lock keeps a worker about to sleep from missing the wake-up.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void RasterPool::Run(int n, const std::function<void(int)>& job) {
  if (n <= 0) return;
  if (workers_.empty() || n == 1) {
    for (int i = 0; i < n; ++i) job(i);
    return;
  }
  std::unique_lock lock(mutex_);
  job_ = &job;
  jobs_ = n;
  next_ = 0;
  running_ = 0;
  ++generation_;
  wake_.notify_all();
  // The caller takes jobs too, then waits for the ones still being drawn.
  while (next_ < jobs_) {
    const int i = next_++;
    ++running_;
    lock.unlock();
    job(i);
    lock.lock();
    --running_;
  }
  done_.wait(lock, [this] { return next_ >= jobs_ && running_ == 0; });
  job_ = nullptr;
}

void RasterPool::Work() {
  long long seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || (generation_ != seen && job_ && next_ < jobs_); });
    if (stop_) return;
    seen = generation_;
    while (job_ && next_ < jobs_) {
      const int i = next_++;
      // Counted before unlocking, so Run cannot return while this worker still uses the caller's
      // function.
      ++running_;
      const auto* job = job_;
      lock.unlock();
      (*job)(i);
      lock.lock();
      --running_;
    }
    if (next_ >= jobs_ && running_ == 0) done_.notify_all();
  }
}

}  // namespace eng
