// ArtPrefetch: decodes pictures on threads of its own while the program does something else (the
// desktop game opens its window meanwhile), so that the first frame finds the art it draws in
// memory. Start() returns at once; the sprites are loaded through Resources (so the scene that
// loads the same paths gets the same sprites) and held until Finish(), which releases the pixels
// of every prefetched picture: whatever a draw device has copied by then is not needed twice,
// and the rest is decoded again when it is first drawn. Call Wait() before the first frame
// draws, so that no picture is released by the device while it is still being prefetched.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Sprite.hpp"

namespace eng {

class ArtPrefetch {
 public:
  ArtPrefetch() = default;
  ~ArtPrefetch();
  ArtPrefetch(const ArtPrefetch&) = delete;
  ArtPrefetch& operator=(const ArtPrefetch&) = delete;

  // Runs `listPaths` (sprite resource paths) and decodes their pictures on up to `threads`
  // threads (0: one per core but one, at most 8), the largest first.
  void Start(std::function<std::vector<std::string>()> listPaths, int threads = 0);
  // Waits for the decoding to end; the pictures stay held.
  void Wait();
  // Waits, then lets the pictures go (see above). Safe to call twice.
  void Finish();
  // The sprites prefetched (valid after Finish() too, until the next Start()).
  size_t count() const { return count_; }

 private:
  void Run(std::function<std::vector<std::string>()> listPaths, int threads);

  std::thread launcher_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  size_t count_ = 0;
};

}  // namespace eng
