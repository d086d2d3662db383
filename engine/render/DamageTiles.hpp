// DamageTiles: the parts of a frame to draw again, kept as a grid of square tiles, so that two
// small changes far apart (confetti flying over the screen, a heart floating in a corner) redraw
// the tiles they touch and not the whole box around them.
//
// Add marks every tile a rectangle touches; Rects gives the marked tiles as rectangles, clipped to
// the frame: each run of marked tiles in a row of tiles, merged with the runs of the same columns
// in the rows below it. The rectangles never overlap.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawDevice.hpp"

namespace eng {

class DamageTiles {
 public:
  static constexpr int kTile = 32;  // pixels a side

  // An empty grid over a frame of that size.
  void Reset(int width, int height);
  void Add(const IntRect& r);
  bool empty() const { return marked_ == 0; }
  std::vector<IntRect> Rects() const;

 private:
  int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
  std::vector<uint8_t> tiles_;  // row of tiles by row, 1 = to draw again
  size_t marked_ = 0;
};

}  // namespace eng
