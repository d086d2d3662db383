// TextureCache: textures converted for the software renderer. Each entry keeps the pixels
// premultiplied (in the renderer's pixel format) and, per row, the runs of pixels that are
// not fully transparent, split into opaque and translucent runs, so that drawing can copy
// opaque runs, blend translucent ones and skip the rest. Entries are keyed by texture and
// version (versions are unique per process), and dropped when they have not been used for
// a while.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.hpp"

namespace eng {

struct PixelRun {
  int32_t x0, x1;  // [x0, x1) of the memory row
  bool opaque;
};

class PreparedTexture {
 public:
  explicit PreparedTexture(const Texture& t);

  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t version() const { return version_; }
  // Every pixel fully opaque.
  bool opaque() const { return opaque_; }
  // Memory rows: row 0 is the top row.
  const uint32_t* Row(int memoryRow) const { return pixels_.data() + size_t(memoryRow) * size_t(width_); }
  std::span<const PixelRun> Runs(int memoryRow) const {
    return {runs_.data() + rowStart_[memoryRow], runs_.data() + rowStart_[memoryRow + 1]};
  }

 private:
  int width_, height_;
  uint64_t version_;
  bool opaque_ = true;
  std::vector<uint32_t> pixels_;
  std::vector<uint32_t> rowStart_;
  std::vector<PixelRun> runs_;
};

class TextureCache {
 public:
  // The prepared form of `t`, converting it if it is new or was applied since.
  const PreparedTexture& Get(const Texture& t, long long frame);
  // Drops entries not used during the last `maxAge` frames.
  void Evict(long long frame, long long maxAge);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::unique_ptr<PreparedTexture> prepared;
    long long lastUsed = 0;
  };
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace eng
