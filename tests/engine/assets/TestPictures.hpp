// Small pictures for the asset tests: every pixel differs from its neighbours in all four
// channels (alpha included), so a swapped channel, a flipped row or a lost column shows up.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// A picture in memory as a texture's source: counts its decodes, can be made to fail or to come
// back in another size.
class MemorySource final : public eng::TextureSource {
 public:
  explicit MemorySource(const eng::Texture& picture)
      : w_(picture.width()),
        h_(picture.height()),
        pixels_(picture.Pixels().begin(), picture.Pixels().end()) {}
  bool Decode(int& width, int& height, std::vector<eng::Color32>& pixels, std::string& error) const override {
    ++decodes;
    if (fail) {
      error = "gone";
      return false;
    }
    width = w_ + grow, height = h_;
    pixels = pixels_;
    pixels.resize(size_t(width) * size_t(height));
    return true;
  }
  std::string Describe() const override { return "memory.png"; }

  mutable std::atomic<int> decodes{0};
  std::atomic<bool> fail{false};
  std::atomic<int> grow{0};

 private:
  int w_, h_;
  std::vector<eng::Color32> pixels_;
};

struct SourcedTexture {
  std::shared_ptr<MemorySource> source;
  std::shared_ptr<eng::Texture> texture;
};

// A texture that decodes `picture` on demand (kept cropped to its visible block with `crop`).
inline SourcedTexture Sourced(const eng::Texture& picture, bool crop = false) {
  SourcedTexture s{std::make_shared<MemorySource>(picture), std::make_shared<eng::Texture>()};
  s.texture->name = "sourced";
  s.texture->SetSource(s.source, picture.width(), picture.height(), crop);
  return s;
}

}  // namespace assets_test
