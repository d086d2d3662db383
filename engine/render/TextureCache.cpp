#include "engine/render/TextureCache.hpp"

#include "engine/render/PixelOps.hpp"

namespace eng {

PreparedTexture::PreparedTexture(const Texture& t)
    : width_(t.width()), height_(t.height()), version_(t.version()) {
  pixels_.resize(size_t(width_) * size_t(height_));
  rowStart_.reserve(size_t(height_) + 1);
  for (int row = 0; row < height_; ++row) {
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
    const Color32* src = t.Row(row);
    uint32_t* dst = pixels_.data() + size_t(row) * size_t(width_);
    int x = 0;
    while (x < width_) {
      uint8_t a = src[x].a;
      if (a == 0) {
        opaque_ = false;
        dst[x++] = 0;
        continue;
      }
      bool opaque = a == 255;
      if (!opaque) opaque_ = false;
      int start = x;
      while (x < width_ && src[x].a != 0 && (src[x].a == 255) == opaque) {
        dst[x] = pixel::Premultiply(src[x]);
        ++x;
      }
      runs_.push_back({start, x, opaque});
    }
  }
  rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
}

const PreparedTexture& TextureCache::Get(const Texture& t, long long frame) {
  Entry& e = entries_[&t];
  if (!e.prepared || e.prepared->version() != t.version()) e.prepared = std::make_unique<PreparedTexture>(t);
  e.lastUsed = frame;
  return *e.prepared;
}

void TextureCache::Evict(long long frame, long long maxAge) {
  std::erase_if(entries_, [&](const auto& kv) { return frame - kv.second.lastUsed > maxAge; });
}

}  // namespace eng
