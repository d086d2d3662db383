/*
 * Makes premultiplied copies of textures, trimmed to their visible box and indexed by runs of
 * visible pixels, and keeps them by texture address. Get makes or remakes a copy when the
 * texture's version has changed, and Level adds half-size copies below it. Each use stamps the
 * entry with the frame number, which Evict and DropOldest go by. The byte total must follow every
 * change to an entry, so entries are removed through Erase.
 */
#include "engine/render/TextureCache.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/render/MipChain.hpp"
#include "engine/render/PixelOps.hpp"

namespace eng {

namespace {

// The bounding box of the pixels with alpha(x, row) != 0, grown by `margin` and clipped;
// x1 <= x0 when there are none.
template <class AlphaAt>
void FindBox(int width, int height, int margin, AlphaAt alpha, int& x0, int& x1, int& row0, int& row1) {
  // Starts inside out, so the first row with a visible pixel sets all four bounds.
  x0 = width, x1 = 0, row0 = height, row1 = 0;
  for (int row = 0; row < height; ++row) {
    int first = 0;
    while (first < width && alpha(first, row) == 0) ++first;
    if (first == width) continue;
    int last = width - 1;
    while (alpha(last, row) == 0) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last + 1);
    row0 = std::min(row0, row), row1 = row + 1;
  }
  // Returns before the margin is added, or an invisible picture would get a box.
  if (x1 <= x0) {
    x0 = x1 = row0 = row1 = 0;
    return;
  }
  x0 = std::max(x0 - margin, 0), x1 = std::min(x1 + margin, width);
  row0 = std::max(row0 - margin, 0), row1 = std::min(row1 + margin, height);
}

// Counts from 1. Relaxed order is enough, as only the uniqueness of the number matters.
uint64_t NextCopyId() {
  static std::atomic<uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

// Stores the box's pixels and splits each row into runs that are wholly opaque or wholly
// translucent; transparent pixels get no run. Alphas 0, 255, 255, 128 give runs [1, 3) opaque and
// [3, 4) translucent. `words`, if given, must hold the same values as `word` returns, in full rows
// of the picture's width.
template <class WordAt>
void PreparedTexture::Build(int x0, int x1, int row0, int row1, WordAt word, const uint32_t* words) {
  boxX0_ = x0, boxX1_ = x1, boxRow0_ = row0, boxRow1_ = row1;
  const int bw = x1 - x0;
  // Starts from whether the box covers the whole picture; any pixel below full alpha then clears
  // it.
  opaque_ = x0 == 0 && row0 == 0 && x1 == width_ && row1 == height_ && width_ > 0 && height_ > 0;
  pixels_.resize(size_t(bw) * size_t(row1 - row0));
  // One entry more than there are rows: the runs of a row lie between its entry and the next. Rows
  // outside the box get two equal entries, so no runs.
  rowStart_.assign(size_t(height_) + 1, 0);
  for (int row = 0; row < height_; ++row) {
    rowStart_[row] = static_cast<uint32_t>(runs_.size());
    if (row < row0 || row >= row1) continue;
    uint32_t* dst = pixels_.data() + size_t(row - row0) * size_t(bw);  // element 0 is column x0
    int x = x0;
    while (x < x1) {
      uint32_t w = word(x, row);
      if ((w >> 24) == 0) {
        opaque_ = false;
        dst[x++ - x0] = 0;
        continue;
      }
      const bool opaque = (w >> 24) == 255;
      if (opaque && words) {
        // Words already in memory: an opaque stretch is found four words at a time and copied
        // whole (a resampled photo is one such stretch a row).
        const uint32_t* src = words + size_t(row) * size_t(width_);
        int end = x + 1;
        // The top byte of the combined words is 255 only if all four alphas are.
        while (end + 4 <= x1 && ((src[end] & src[end + 1] & src[end + 2] & src[end + 3]) >> 24) == 255)
          end += 4;
        while (end < x1 && (src[end] >> 24) == 255) ++end;
        std::memcpy(dst + (x - x0), src + x, size_t(end - x) * sizeof(uint32_t));
        runs_.push_back({x, end, true});
        x = end;
        continue;
      }
      if (!opaque) opaque_ = false;
      const int start = x;
      do {
        dst[x++ - x0] = w;
        // Leaves before reading a word past the box, which on the last row could lie beyond the
        // picture.
        if (x == x1) break;
        w = word(x, row);
      } while ((w >> 24) != 0 && ((w >> 24) == 255) == opaque);
      runs_.push_back({start, x, opaque});
    }
  }
  rowStart_[height_] = static_cast<uint32_t>(runs_.size());
  runs_.shrink_to_fit();
}

PreparedTexture::PreparedTexture(const Texture& t)
    : width_(t.width()), height_(t.height()), version_(t.version()), id_(NextCopyId()) {
  // The pixels once (decoded now if they were not in memory), then read directly.
  const Color32* px = t.Pixels().data();
  const size_t w = size_t(width_);
  int x0, x1, row0, row1;
  FindBox(
      width_, height_, 1, [px, w](int x, int row) { return px[size_t(row) * w + size_t(x)].a; }, x0, x1, row0,
      row1);
  Build(x0, x1, row0, row1,
        [px, w](int x, int row) { return pixel::Premultiply(px[size_t(row) * w + size_t(x)]); });
}

// Takes the words as they are, without premultiplying them, and copies what it needs, so the
// caller may refill its buffer afterwards.
PreparedTexture::PreparedTexture(int width, int height, const std::vector<uint32_t>& pixels, uint64_t version)
    : width_(width), height_(height), version_(version), id_(NextCopyId()) {
  auto at = [&](int x, int row) { return pixels[size_t(row) * size_t(width) + size_t(x)]; };
  int x0, x1, row0, row1;
  // Grown by a transparent pixel like any other art: sampling clamps its taps into the box.
  FindBox(
      width_, height_, 1, [&](int x, int row) { return at(x, row) >> 24; }, x0, x1, row0, row1);
  Build(x0, x1, row0, row1, at, pixels.data());
}

size_t TextureCache::Entry::bytes() const {
  size_t n = prepared ? prepared->bytes() : 0;
  for (const auto& l : levels) n += l->bytes();
  return n;
}

// The reference is to the entry's own pointer: a remake changes it and erasing the entry ends it,
// so copy the pointer to keep the art.
const std::shared_ptr<const PreparedTexture>& TextureCache::Get(const Texture& t, long long frame) {
  Entry& e = entries_[&t];
  if (!e.prepared || e.prepared->version() != t.version()) {
    // The old sizes must be taken off while the old copies are still there to be counted.
    bytes_ -= e.bytes();
    e.levels.clear();
    e.prepared = std::make_shared<PreparedTexture>(t);
    bytes_ += e.prepared->bytes();
    // Comes after the copy is made, since that reads the texture's pixels.
    if (releasing_) t.Release();
  }
  e.lastUsed = frame;
  return e.prepared;
}

// Each level is halved from the one above, so asking for level 3 with only level 1 held makes 2,
// then 3. Adding a deeper level may move the list, which invalidates references returned earlier
// for this texture's levels.
const std::shared_ptr<const PreparedTexture>& TextureCache::Level(const Texture& t, int level,
                                                                  long long frame) {
  // Must run first: it drops levels made from an older version, so the loop builds only on current
  // art.
  const std::shared_ptr<const PreparedTexture>& top = Get(t, frame);
  if (level <= 0) return top;
  Entry& e = entries_[&t];
  while (int(e.levels.size()) < level) {
    const PreparedTexture& above = e.levels.empty() ? *e.prepared : *e.levels.back();
    e.levels.push_back(HalfSize(above));
    bytes_ += e.levels.back()->bytes();
  }
  return e.levels[size_t(level - 1)];
}

// Neither makes an entry nor counts as a use.
bool TextureCache::Holds(const Texture& t) const {
  const auto it = entries_.find(&t);
  return it != entries_.end() && it->second.prepared && it->second.prepared->version() == t.version();
}

// Does not compare versions; a changed texture is remade at the next Get.
bool TextureCache::Touch(const Texture& t, long long frame) {
  const auto it = entries_.find(&t);
  if (it == entries_.end()) return false;
  it->second.lastUsed = frame;
  return true;
}

void TextureCache::Erase(Map::iterator it) {
  bytes_ -= it->second.bytes();
  entries_.erase(it);
}

// At frame 100 with a maximum age of 10, art last used in frame 89 goes and frame 90 stays. The
// next position is taken first because erasing invalidates the current one.
void TextureCache::Evict(long long frame, long long maxAge) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (frame - it->second.lastUsed > maxAge) Erase(it);
    it = next;
  }
}

std::optional<long long> TextureCache::OldestUse() const {
  std::optional<long long> oldest;
  for (const auto& [key, e] : entries_)
    if (!oldest || e.lastUsed < *oldest) oldest = e.lastUsed;
  return oldest;
}

// Drops the half-size copies along with the art; does nothing when the cache is empty.
void TextureCache::DropOldest() {
  auto oldest = entries_.end();
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
  if (oldest != entries_.end()) Erase(oldest);
}

}  // namespace eng
