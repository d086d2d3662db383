// DecodeQueue: a few threads that decode textures' pixels (Texture::Load) for the draw system.
// The art a frame needs and its device does not hold is decoded on them all at once, and the
// calling thread takes each picture as soon as it is done (the device makes its copy of it then),
// so that uploading or converting the small ones overlaps decoding the large ones.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/assets/Texture.hpp"

namespace eng {

class DecodeQueue {
 public:
  static constexpr int kMaxThreads = 8;
  // `threads` worker threads; 0: one per core this process may use (UsableCores) but one, at most
  // kMaxThreads.
  explicit DecodeQueue(int threads = 0);
  ~DecodeQueue();
  DecodeQueue(const DecodeQueue&) = delete;
  DecodeQueue& operator=(const DecodeQueue&) = delete;

  int threads() const { return int(workers_.size()); }
  // Decodes `textures` (largest first) and calls `done` on the calling thread for each, in the
  // order they finish; returns when every one has been handed to `done`. Pictures beyond
  // `maxBytes` of pixels in all are left out (decoded when drawn, after the others have been
  // released), so that a batch of huge pictures does not take all their memory at once.
  void Decode(std::vector<const Texture*> textures, size_t maxBytes,
              const std::function<void(const Texture&)>& done);

 private:
  void Work();

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::vector<const Texture*> jobs_;
  size_t next_ = 0;
  std::vector<size_t> ready_;  // indices decoded, not yet handed out
  bool stop_ = false;
};

}  // namespace eng
