/*
 * Keeps one map entry per key; an entry without pixels is a key merely remembered. Find and
 * MakeReady fill entries and stamp them with the caller's frame number, EndFrame ages them by that
 * stamp, and DropOldest evicts by it. The byte total must match the held images, so it changes
 * wherever pixels are stored or erased.
 */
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
  Mix(h, uint64_t(uint32_t(k.level)));
  // Going through uint32_t stops a negative y0 from sign-extending over x0's half: -1 becomes
  // 0x00000000ffffffff.
  Mix(h, (uint64_t(uint32_t(k.src.x0)) << 32) | uint32_t(k.src.y0));
  Mix(h, (uint64_t(uint32_t(k.src.x1)) << 32) | uint32_t(k.src.y1));
  // The third row is left out: keys differing only there collide, but equality still tells them
  // apart.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r) Mix(h, std::bit_cast<uint32_t>(k.toScreen[c][r]));
  Mix(h, (uint64_t(uint32_t(k.frameWidth)) << 32) | uint32_t(k.frameHeight));
  return h;
}

const ScaledQuadImage* ScaledQuadCache::Find(const ScaledQuadKey& key, long long frame,
                                             const Builder& build) {
  // The returned pointer survives later inserts, since unordered_map does not move its elements,
  // but not the entry's erasure.
  auto [it, fresh] = entries_.try_emplace(key);
  Entry& e = it->second;
  if (fresh) e.firstSeen = frame;
  e.lastUsed = frame;
  if (!e.image.pixels) {
    // A key first seen in frame 7 gives nullptr for every call in frame 7; a call in frame 8
    // builds.
    if (e.firstSeen == frame) return nullptr;
    e.image = build();
    if (!e.image.pixels) return nullptr;
    bytes_ += e.image.pixels->bytes();
  }
  return &e.image;
}

bool ScaledQuadCache::MakeReady(const ScaledQuadKey& key, long long frame, const Builder& build) {
  auto it = entries_.find(key);
  if (it != entries_.end() && it->second.image.pixels) {
    it->second.lastUsed = frame;
    return false;
  }
  if (!build) return false;
  // Built before the map is touched, so a failed build leaves no new entry.
  ScaledQuadImage image = build();
  if (!image.pixels) return false;
  Entry& e = entries_[key];
  e.firstSeen = e.lastUsed = frame;
  e.image = std::move(image);
  bytes_ += e.image.pixels->bytes();
  return true;
}

void ScaledQuadCache::Erase(Map::iterator it) {
  if (it->second.image.pixels) bytes_ -= it->second.image.pixels->bytes();
  entries_.erase(it);
}

void ScaledQuadCache::EndFrame(long long frame) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Erasing invalidates the iterator, so the next one is taken first.
    auto next = std::next(it);
    const Entry& e = it->second;
    // An image last used in frame 10 survives EndFrame(40) and goes at EndFrame(41); a bare key
    // goes after the first frame that does not ask for it.
    if (e.image.pixels ? frame - e.lastUsed > kMaxUnusedAge : e.lastUsed < frame) Erase(it);
    it = next;
  }
}

bool ScaledQuadCache::Holds(const Texture& t) const {
  for (const auto& [key, e] : entries_)
    if (e.image.pixels && key.texture == &t && key.version == t.version()) return true;
  return false;
}

std::optional<long long> ScaledQuadCache::OldestUse() const {
  std::optional<long long> oldest;
  for (const auto& [key, e] : entries_)
    if (e.image.pixels && (!oldest || e.lastUsed < *oldest)) oldest = e.lastUsed;
  return oldest;
}

// Bare keys are passed over, as dropping them would free no pixel memory.
void ScaledQuadCache::DropOldest() {
  auto oldest = entries_.end();
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.image.pixels &&
        (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
      oldest = it;
  if (oldest != entries_.end()) Erase(oldest);
}

size_t ScaledQuadCache::images() const {
  size_t n = 0;
  for (const auto& [key, e] : entries_) n += e.image.pixels ? 1 : 0;
  return n;
}

}  // namespace eng
