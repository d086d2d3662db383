#include "engine/render/MipChain.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {

// The premultiplied word of texel (x, memory row) of `t`, transparent outside its stored box.
inline uint32_t TexelAt(const PreparedTexture& t, int x, int memoryRow) {
  if (x < t.boxX0() || x >= t.boxX1() || !t.HasRow(memoryRow)) return 0;
  return t.BoxRow(memoryRow)[x - t.boxX0()];
}

}  // namespace

std::shared_ptr<const PreparedTexture> HalfSize(const PreparedTexture& t) {
  const int w = t.width(), h = t.height();
  const int hw = (w + 1) / 2, hh = (h + 1) / 2;
  std::vector<uint32_t> out(size_t(hw) * size_t(hh), 0u);
  // Only the half-size texels over the stored box can be visible. Texture row y (from the
  // bottom) is memory row h - 1 - y; rows pair up from the bottom, as the source's coordinates.
  const int bx0 = t.boxX0() / 2, bx1 = (t.boxX1() + 1) / 2;
  const int by0 = (h - t.boxRow1()) / 2, by1 = (h - t.boxRow0() + 1) / 2;
  for (int y = by0; y < by1; ++y) {
    const int rowA = h - 1 - 2 * y, rowB = rowA - 1;  // texture rows 2y and 2y + 1
    uint32_t* dst = out.data() + size_t(hh - 1 - y) * size_t(hw);
    for (int x = bx0; x < bx1; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0};
      int n = 0;
      for (int row : {rowA, rowB}) {
        if (row < 0) continue;
        for (int col : {2 * x, 2 * x + 1}) {
          if (col >= w) continue;
          const uint32_t p = TexelAt(t, col, row);
          for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xffu;
          ++n;
        }
      }
      uint32_t word = 0;
      for (int c = 0; c < 4; ++c) word |= ((sum[c] + uint32_t(n / 2)) / uint32_t(n)) << (8 * c);
      dst[x] = word;
    }
  }
  return std::make_shared<PreparedTexture>(hw, hh, out, t.version());
}

int MipLevels(int width, int height) {
  int levels = 0;
  for (int s = std::max(width, height); s > 1; s = (s + 1) / 2) ++levels;
  return levels;
}

int MipLevelFor(const glm::mat3& m, int maxLevel) {
  // Texels to screen pixels along each source axis; the larger decides, so that no axis is
  // enlarged by the level.
  const float scale = std::max(std::hypot(m[0][0], m[0][1]), std::hypot(m[1][0], m[1][1]));
  if (!(scale < 0.5f) || !(scale > 0.0f)) return 0;
  int level = 0;
  for (float s = scale; s <= 0.5f && level < maxLevel; s *= 2.0f) ++level;
  return level;
}

void ToMipLevel(int level, IntRect& src, glm::mat3& m) {
  if (level <= 0) return;
  const int step = 1 << level;
  const IntRect k{src.x0 >> level, src.y0 >> level, (src.x1 + step - 1) >> level,
                  (src.y1 + step - 1) >> level};
  // A level-k texel u is level-0 texel (u + k.x0) * step, which is u' = that - src.x0 of the quad.
  const float f = float(step);
  const glm::mat3 fromLevel(glm::vec3(f, 0, 0), glm::vec3(0, f, 0),
                            glm::vec3(float(k.x0 * step - src.x0), float(k.y0 * step - src.y0), 1));
  m = m * fromLevel;
  src = k;
}

}  // namespace eng
