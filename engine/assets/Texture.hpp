// Texture: an RGBA8 picture in memory with straight (not premultiplied) alpha.
//
// Pixels are stored top row first, so decoding, encoding and blitting are plain row copies,
// but the pixel API counts like the game expects: x from the left, y from the BOTTOM row.
// Renderers read the pixels directly and compare version() with the version they last
// uploaded; Apply() (and anything that replaces the picture) moves the version on.
//
// A texture may hold only a part of a larger picture (CropToVisible keeps just the box of a
// mostly transparent layer): its pixels are then the block at offsetX(), offsetY() of a
// fullWidth() x fullHeight() picture that is fully transparent outside it. Sprites and quads
// count in the full picture's pixels; the renderers find the stored block themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"

namespace eng {

class Texture;

// A texture holding just the bounding box of the pixels of `t` that are not fully transparent,
// grown by `margin` transparent pixels where `t` has room, placed in the picture of `t`; null
// when the box would keep more than `maxShare` of the pixels (cropping would save little).
std::shared_ptr<Texture> CropToVisible(const Texture& t, int margin = 1, double maxShare = 0.75);

class Texture {
 public:
  // An empty 0x0 texture.
  Texture();
  // A w x h texture, every pixel transparent (0, 0, 0, 0). Negative sizes count as 0.
  Texture(int width, int height);

  // Copies and moves carry the pixels and the name; the target gets a new version (so a renderer's
  // copy keyed by address and version is never taken for the new picture), and a moved-from texture
  // is left empty.
  Texture(const Texture& other);
  Texture(Texture&& other) noexcept;
  Texture& operator=(const Texture& other);
  Texture& operator=(Texture&& other) noexcept;

  static std::shared_ptr<Texture> Create(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // The whole picture these pixels are part of (the texture itself unless cropped).
  int fullWidth() const { return fullWidth_; }
  int fullHeight() const { return fullHeight_; }
  int offsetX() const { return offsetX_; }
  int offsetY() const { return offsetY_; }
  bool cropped() const { return fullWidth_ != width_ || fullHeight_ != height_; }
  // Declares the pixels the block at (x, y) (lower-left corner, y from the bottom) of a
  // fullW x fullH picture; false and no change if the block does not fit in it.
  bool SetPlacement(int x, int y, int fullW, int fullH);
  bool empty() const { return pixels_.empty(); }

  // (x, y) with y counted from the bottom row. Outside the texture: transparent.
  Color32 GetPixel(int x, int y) const {
    if (!Contains(x, y)) return {};
    return pixels_[Index(x, y)];
  }
  // (x, y) with y counted from the bottom row. Outside the texture: ignored.
  void SetPixel(int x, int y, Color32 c) {
    if (Contains(x, y)) pixels_[Index(x, y)] = c;
  }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Copies a w x h block of `src` whose lower-left corner is (srcX, srcY) to (dstX, dstY) here,
  // both in bottom-up coordinates. Parts outside either texture are skipped.
  void CopyBlock(const Texture& src, int srcX, int srcY, int w, int h, int dstX, int dstY);
  // Sets every pixel to `c`.
  void Fill(Color32 c);

  // Marks the pixels as changed: renderers holding a copy refresh it.
  void Apply();
  // Changes whenever the picture was applied or replaced. Versions are unique across all
  // textures of the process, so (texture address, version) never matches a freed texture.
  uint64_t version() const { return version_; }

  // Replaces size and pixels (rows top first, exactly width * height of them) and applies; the
  // texture is then a whole picture again.
  // Returns false and changes nothing if the pixel count doesn't match the size.
  bool Replace(int width, int height, std::vector<Color32> pixels);

  // Raw access, rows top first: memory row 0 is the top row (y = height - 1).
  Color32* Row(int memoryRow) { return pixels_.data() + static_cast<size_t>(memoryRow) * width_; }
  const Color32* Row(int memoryRow) const { return pixels_.data() + static_cast<size_t>(memoryRow) * width_; }
  std::span<Color32> Pixels() { return pixels_; }
  std::span<const Color32> Pixels() const { return pixels_; }
  // The same pixels as bytes R, G, B, A, R, ...; a row is `width() * 4` bytes.
  uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
  const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
  size_t RowBytes() const { return static_cast<size_t>(width_) * sizeof(Color32); }

  std::string name;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  int fullWidth_ = 0, fullHeight_ = 0, offsetX_ = 0, offsetY_ = 0;
  std::vector<Color32> pixels_;
  uint64_t version_;
};

static_assert(sizeof(Color32) == 4, "pixels are copied as 4 bytes R, G, B, A");

}  // namespace eng
