// TextureCache: textures converted for the software renderer. Each entry keeps the pixels
// premultiplied (in the renderer's pixel format) and, per row, the runs of pixels that are
// not fully transparent, split into opaque and translucent runs, so that drawing can copy
// opaque runs, blend translucent ones and skip the rest. Only the texture's visible box (the
// bounding box of its pixels that are not fully transparent, grown by one transparent pixel
// where the texture has room) is stored: the wardrobe's full-screen clothing layers are
// mostly empty. Entries are keyed by texture and version (versions are unique per process),
// and dropped when they have not been used for a while.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.hpp"

namespace eng {

struct PixelRun {
  int32_t x0, x1;  // [x0, x1) of the memory row, in texture columns
  bool opaque;
};

class PreparedTexture {
 public:
  // The premultiplied form of `t`.
  explicit PreparedTexture(const Texture& t);
  // A picture already premultiplied: `pixels` holds width x height words, rows top first.
  PreparedTexture(int width, int height, const std::vector<uint32_t>& pixels, uint64_t version = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t version() const { return version_; }
  // Unique to this copy among all made in the process (a copy made again gets a new one).
  uint64_t id() const { return id_; }
  // Every pixel of the whole texture fully opaque.
  bool opaque() const { return opaque_; }

  // The stored box in texture columns [boxX0, boxX1) and memory rows [boxRow0, boxRow1).
  // Outside it every pixel is fully transparent.
  int boxX0() const { return boxX0_; }
  int boxX1() const { return boxX1_; }
  int boxRow0() const { return boxRow0_; }
  int boxRow1() const { return boxRow1_; }
  bool HasRow(int memoryRow) const { return memoryRow >= boxRow0_ && memoryRow < boxRow1_; }
  // The stored pixels of a memory row inside the box: element 0 is texture column boxX0().
  const uint32_t* BoxRow(int memoryRow) const {
    return pixels_.data() + size_t(memoryRow - boxRow0_) * size_t(boxX1_ - boxX0_);
  }
  // The visible runs of a memory row (empty outside the box).
  std::span<const PixelRun> Runs(int memoryRow) const {
    return {runs_.data() + rowStart_[memoryRow], runs_.data() + rowStart_[memoryRow + 1]};
  }
  // Bytes of pixel memory held.
  size_t bytes() const { return pixels_.size() * sizeof(uint32_t) + runs_.size() * sizeof(PixelRun); }

 private:
  // Stores the box [x0, x1) x [row0, row1) of `word(x, memoryRow)` and the runs of every row;
  // `words`, when given, holds those words in memory (width x height, rows top first).
  template <class WordAt>
  void Build(int x0, int x1, int row0, int row1, WordAt word, const uint32_t* words = nullptr);

  int width_, height_;
  uint64_t version_;
  uint64_t id_;
  bool opaque_ = true;
  int boxX0_ = 0, boxX1_ = 0, boxRow0_ = 0, boxRow1_ = 0;
  std::vector<uint32_t> pixels_;
  std::vector<uint32_t> rowStart_;
  std::vector<PixelRun> runs_;
};

class TextureCache {
 public:
  // The prepared form of `t`, converting it if it is new or was applied since. Once converted,
  // the texture's own pixels are released (a texture with a source decodes them again when
  // something else reads them): the prepared copy is the one copy kept. The entry stays valid
  // for as long as the caller holds it, even if the texture changes meanwhile.
  const std::shared_ptr<const PreparedTexture>& Get(const Texture& t, long long frame);
  // Level `level` (1 and on) of the copy's chain of half-size copies (MipChain.hpp), made now
  // from the level above if it is not held, and kept with the copy (in bytes()); level 0 is Get.
  const std::shared_ptr<const PreparedTexture>& Level(const Texture& t, int level, long long frame);
  // Off: textures keep their own pixels once converted (another device is to take them next).
  void SetReleasing(bool on) { releasing_ = on; }
  bool releasing() const { return releasing_; }
  // Whether the current version of `t` is held.
  bool Holds(const Texture& t) const;
  // Counts the entry of `t`, if held, as used in `frame`; false if none is held.
  bool Touch(const Texture& t, long long frame);
  // Drops entries not used during the last `maxAge` frames.
  void Evict(long long frame, long long maxAge);
  // The frame the least recently used entry was last used in (none when empty), and dropping it.
  std::optional<long long> OldestUse() const;
  void DropOldest();
  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::shared_ptr<const PreparedTexture> prepared;
    std::vector<std::shared_ptr<const PreparedTexture>> levels;  // levels 1, 2, ... made so far
    long long lastUsed = 0;
    size_t bytes() const;
  };
  using Map = std::unordered_map<const Texture*, Entry>;
  void Erase(Map::iterator it);
  Map entries_;
  size_t bytes_ = 0;
  bool releasing_ = true;
};

}  // namespace eng
