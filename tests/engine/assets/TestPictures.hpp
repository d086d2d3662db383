// Small pictures for the asset tests: every pixel differs from its neighbours in all four
// channels (alpha included), so a swapped channel, a flipped row or a lost column shows up.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Texture.hpp"

namespace assets_test {

inline eng::Color32 PatternPixel(int x, int y, int seed = 0) {
  auto v = [](uint32_t n) {
    n ^= n >> 13;
    n *= 0x5bd1e995u;
    n ^= n >> 15;
    return static_cast<uint8_t>(n);
  };
  const uint32_t base = static_cast<uint32_t>(x) * 7919u + static_cast<uint32_t>(y) * 104729u +
                        static_cast<uint32_t>(seed) * 1299709u;
  return {v(base + 1), v(base + 2), v(base + 3), v(base + 4)};
}

// A w x h texture whose pixel (x, y) (y from the bottom) is PatternPixel(x, y, seed).
inline std::shared_ptr<eng::Texture> MakePattern(int w, int h, int seed = 0) {
  auto t = eng::Texture::Create(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, PatternPixel(x, y, seed));
  }
  return t;
}

inline bool SamePixels(const eng::Texture& a, const eng::Texture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (size_t i = 0; i < a.Pixels().size(); ++i) {
    if (!(a.Pixels()[i] == b.Pixels()[i])) return false;
  }
  return true;
}

}  // namespace assets_test
