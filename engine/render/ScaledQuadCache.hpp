// ScaledQuadCache: scaled, axis-aligned quads resampled once and kept, for the software
// renderer. The wardrobe draws its doll, panels and buttons at a scale other than 1 every
// frame; resampling each of them bilinearly every frame was most of a frame's time. A quad
// whose texture, version, source rectangle, transform and frame size are exactly those of a
// quad drawn in an earlier frame is drawn from its cached image instead, which holds exactly
// the pixels the plain path would draw (the same sampling loop made it), so the frame is the
// same pixel for pixel. Anything that changes the pixels (a new scale or position during a
// tween, a re-applied texture) changes the key, so a stale image is never drawn. A key seen
// for the first time is drawn plain and only remembered: a quad that changes every frame (a
// zoom or slide) never pays for resampling into the cache. Images not drawn for a while are
// dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/DrawDevice.hpp"
#include "engine/render/TextureCache.hpp"

namespace eng {

struct ScaledQuadKey {
  const Texture* texture = nullptr;
  uint64_t version = 0;
  int level = 0;  // the half-size copy src and toScreen are of (MipChain.hpp)
  IntRect src;
  glm::mat3 toScreen{1.0f};
  int frameWidth = 0, frameHeight = 0;
  friend bool operator==(const ScaledQuadKey&, const ScaledQuadKey&) = default;
};

struct ScaledQuadImage {
  std::shared_ptr<const PreparedTexture> pixels;
  IntRect area;  // the screen rectangle the image stands for (its size is the image's)
};

class ScaledQuadCache {
 public:
  using Builder = std::function<ScaledQuadImage()>;
  // The cached image for `key`, made with `build` when the key was already seen in an earlier
  // frame; nullptr when the quad is to be drawn plain this frame.
  const ScaledQuadImage* Find(const ScaledQuadKey& key, long long frame, const Builder& build);
  // Art made ready ahead of the frame that draws it (a hidden screen's): the image for `key` is
  // counted as used in `frame` if held, else made now with `build` (when given). True when it
  // was made now.
  bool MakeReady(const ScaledQuadKey& key, long long frame, const Builder& build);
  // Called once a frame is finished: forgets keys seen only once and images unused for long.
  void EndFrame(long long frame);
  void Clear() {
    entries_.clear();
    bytes_ = 0;
  }
  // Whether an image made from the current version of `t` is held.
  bool Holds(const Texture& t) const;
  // The frame the least recently drawn image was last drawn in (none when there is none), and
  // dropping that image.
  std::optional<long long> OldestUse() const;
  void DropOldest();
  size_t images() const;
  size_t bytes() const { return bytes_; }

 private:
  struct Hash {
    size_t operator()(const ScaledQuadKey& k) const;
  };
  struct Entry {
    ScaledQuadImage image;
    long long firstSeen = 0;
    long long lastUsed = 0;
  };
  using Map = std::unordered_map<ScaledQuadKey, Entry, Hash>;
  void Erase(Map::iterator it);
  Map entries_;
  size_t bytes_ = 0;
};

}  // namespace eng
