// RasterPool: a few threads kept for the software renderer, which draws a frame in
// horizontal bands at once. The calling thread draws a band too.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class RasterPool {
 public:
  // `threads` including the caller; 0: one per core this process may use (UsableCores), at most kMaxThreads.
  explicit RasterPool(int threads = 0);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  static constexpr int kMaxThreads = 8;
  int threads() const { return int(workers_.size()) + 1; }
  // Runs job(0) ... job(n - 1), spread over the threads; returns when all are done.
  void Run(int n, const std::function<void(int)>& job);

 private:
  void Work();

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int jobs_ = 0, next_ = 0, running_ = 0;
  long long generation_ = 0;
  bool stop_ = false;
};

}  // namespace eng
