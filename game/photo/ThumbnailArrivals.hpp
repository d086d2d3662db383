// ThumbnailArrivals: thumbnails decoded in the background, handed to the cards of a list a few a
// frame. A thumbnail's first frame in view makes the draw device's copies of it, and two dozen at
// once would make a slow frame; so each frame hands out about `pixelsPerFrame` pixels' worth, in
// the order they were decoded, and the rest wait for the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Texture.hpp"

namespace eng {
class DecodeQueue;
}

namespace game {

class ThumbnailArrivals {
 public:
  // Gives `t` to its card; false when no card waits for it any more (let go of meanwhile), which
  // then costs nothing of the frame's share.
  using Give = std::function<bool(const std::shared_ptr<const eng::Texture>& t)>;

  explicit ThumbnailArrivals(int64_t pixelsPerFrame) : pixelsPerFrame_(pixelsPerFrame) {}

  // Takes what `decoder` has decoded since, then hands out this frame's share through `give`.
  void Take(eng::DecodeQueue& decoder, const Give& give);
  // Forgets the ones not handed out yet (the cards are gone).
  void Clear() { arrived_.clear(); }

 private:
  int64_t pixelsPerFrame_;
  std::vector<std::shared_ptr<const eng::Texture>> arrived_;  // decoded, not handed out yet
};

}  // namespace game
