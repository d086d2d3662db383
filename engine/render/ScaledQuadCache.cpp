#include "engine/render/ScaledQuadCache.hpp"

#include <bit>

namespace eng {

namespace {

constexpr long long kMaxUnusedAge = 30;  // frames an image is kept without being drawn

inline void Mix(size_t& h, uint64_t v) {
  h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

}  // namespace

size_t ScaledQuadCache::Hash::operator()(const ScaledQuadKey& k) const {
  size_t h = std::hash<const void*>{}(k.texture);
  Mix(h, k.version);
  Mix(h, (uint64_t(uint32_t(k.src.x0)) << 32) | uint32_t(k.src.y0));
  Mix(h, (uint64_t(uint32_t(k.src.x1)) << 32) | uint32_t(k.src.y1));
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r) Mix(h, std::bit_cast<uint32_t>(k.toScreen[c][r]));
  Mix(h, (uint64_t(uint32_t(k.frameWidth)) << 32) | uint32_t(k.frameHeight));
  return h;
}

const ScaledQuadImage* ScaledQuadCache::Find(const ScaledQuadKey& key, long long frame,
                                             const Builder& build) {
  auto [it, fresh] = entries_.try_emplace(key);
  Entry& e = it->second;
  if (fresh) e.firstSeen = frame;
  e.lastUsed = frame;
  if (!e.image.pixels) {
    if (e.firstSeen == frame) return nullptr;
    e.image = build();
    if (!e.image.pixels) return nullptr;
  }
  return &e.image;
}

void ScaledQuadCache::EndFrame(long long frame) {
  std::erase_if(entries_, [frame](const auto& kv) {
    const Entry& e = kv.second;
    return e.image.pixels ? frame - e.lastUsed > kMaxUnusedAge : e.lastUsed < frame;
  });
}

size_t ScaledQuadCache::images() const {
  size_t n = 0;
  for (const auto& [key, e] : entries_) n += e.image.pixels ? 1 : 0;
  return n;
}

size_t ScaledQuadCache::bytes() const {
  size_t n = 0;
  for (const auto& [key, e] : entries_) n += e.image.pixels ? e.image.pixels->bytes() : 0;
  return n;
}

}  // namespace eng
