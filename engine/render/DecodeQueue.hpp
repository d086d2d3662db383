// DecodeQueue: a few threads that decode textures' pixels (Texture::Load) for the draw system.
// The art a frame needs and its device does not hold is decoded on them all at once, and the
// calling thread takes each picture as soon as it is done (the device makes its copy of it then),
// so that uploading or converting the small ones overlaps decoding the large ones.
//
// Pictures wanted soon but not in this frame (a list's thumbnails) are decoded in the background
// (DecodeLater): the threads take them whenever no frame's batch is waiting, and the caller picks
// up the ones done (TakeDecoded) on a later frame, so no frame waits for them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/assets/Texture.hpp"

namespace eng {

class DecodeQueue {
 public:
  static constexpr int kMaxThreads = 8;
  // Frame: the threads a frame waits for. Background: threads for DecodeLater's pictures only,
  // at a lower priority, giving way to the frames' threads (ThreadPriority.hpp).
  enum class Priority { Frame, Background };
  // `threads` worker threads; 0: one per core this process may use (UsableCores) but one, at most
  // kMaxThreads.
  explicit DecodeQueue(int threads = 0, Priority priority = Priority::Frame);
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

  // Decodes `texture` on the threads without waiting for it, after the pictures asked for
  // before it and after any batch of Decode; the queue holds it until it is taken.
  void DecodeLater(std::shared_ptr<const Texture> texture);
  // The pictures of DecodeLater decoded since the last call, in the order they finished. A queue
  // with no threads (none could be made) decodes the next waiting one here, one a call.
  std::vector<std::shared_ptr<const Texture>> TakeDecoded();
  // Forgets the pictures of DecodeLater not started yet (those being decoded still finish).
  void CancelLater();

 private:
  void Work();

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::vector<const Texture*> jobs_;
  size_t next_ = 0;
  std::vector<size_t> ready_;                              // indices decoded, not yet handed out
  std::deque<std::shared_ptr<const Texture>> later_;       // DecodeLater's, not started
  std::vector<std::shared_ptr<const Texture>> laterDone_;  // DecodeLater's, decoded
  bool stop_ = false;
};

}  // namespace eng
