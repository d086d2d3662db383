/*
 * Marks the tiles that changed areas touch, then joins them into rectangles to redraw. Reset must
 * come first: before it the frame is 0 by 0, so Add clips everything away. Rects only reads the
 * marks.
 */
#include "engine/render/DamageTiles.hpp"

#include <algorithm>

namespace eng {

void DamageTiles::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  cols_ = (width_ + kTile - 1) / kTile;
  rows_ = (height_ + kTile - 1) / kTile;
  tiles_.assign(size_t(cols_) * size_t(rows_), 0);
  marked_ = 0;
}

void DamageTiles::Add(const IntRect& r) {
  const IntRect c = r.Intersect({0, 0, width_, height_});
  if (c.empty()) return;
  for (int ty = c.y0 / kTile; ty <= (c.y1 - 1) / kTile; ++ty) {
    uint8_t* row = tiles_.data() + size_t(ty) * size_t(cols_);
    // x1 is exclusive: an edge at 64 stops at tile 1 and leaves tile 2 unmarked.
    for (int tx = c.x0 / kTile; tx <= (c.x1 - 1) / kTile; ++tx) {
      marked_ += row[tx] == 0;
      row[tx] = 1;
    }
  }
}

std::vector<IntRect> DamageTiles::Rects() const {
  std::vector<IntRect> out;
  // Rectangles still open at the row above, by their first and last column of tiles.
  struct Open {
    int tx0, tx1;
    // An index, since growing `out` may move its rectangles.
    size_t index;
  };
  std::vector<Open> open, next;
  for (int ty = 0; ty < rows_; ++ty) {
    const uint8_t* row = tiles_.data() + size_t(ty) * size_t(cols_);
    next.clear();
    for (int tx = 0; tx < cols_;) {
      if (!row[tx]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < cols_ && row[end]) ++end;
      const int y1 = std::min((ty + 1) * kTile, height_);
      // Columns must match exactly; a wider or narrower run starts a new rectangle.
      auto same =
          std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.tx0 == tx && o.tx1 == end; });
      if (same != open.end()) {
        out[same->index].y1 = y1;
        next.push_back(*same);
      } else {
        out.push_back({tx * kTile, ty * kTile, std::min(end * kTile, width_), y1});
        next.push_back({tx, end, out.size() - 1});
      }
      tx = end;
    }
    // Only runs seen in this row stay open, so a gap of one row ends a rectangle.
    open.swap(next);
  }
  return out;
}

}  // namespace eng
