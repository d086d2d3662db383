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
//
// Decoded on demand: a texture may have a source it can decode its pixels from (the art file a
// sprite was loaded from, see SetSource). Its full size is known at once; its pixels, and the
// block a cropped one keeps, are decoded the first time anything reads them (GetPixel, Row,
// Pixels, Bytes, width, height, the offsets), from any thread, once. Release() frees them again
// (a draw device does once it holds its own copy); the next read decodes them once more, to the
// same pixels in the same block, and the version stays what it was: a renderer's copy keyed by
// texture and version stays valid while the texture's own pixels are gone. Any change to the
// pixels (SetPixel, CopyBlock, Fill, Replace, SetPlacement, Apply, and taking the pixels through
// the non-const Row, Pixels or Bytes) first decodes them and then drops the source: an edited
// picture lives only in memory and is never released. Reading pixels on one thread while another
// releases them is not allowed (the draw devices release on the thread that draws).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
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

// Where a texture's pixels can be decoded from again.
class TextureSource {
 public:
  virtual ~TextureSource() = default;
  // Decodes the whole picture: `pixels` rows top first, width * height of them. False, with a
  // reason in `error`, when it cannot. Called from any thread.
  virtual bool Decode(int& width, int& height, std::vector<Color32>& pixels, std::string& error) const = 0;
  // Names the source in log lines (a file path).
  virtual std::string Describe() const = 0;

  // True the first time only: a source that cannot be decoded is reported once.
  bool FirstFailure() const { return !failed_.exchange(true); }

 private:
  mutable std::atomic<bool> failed_{false};
};

class Texture {
 public:
  // An empty 0x0 texture.
  Texture();
  // A w x h texture, every pixel transparent (0, 0, 0, 0). Negative sizes count as 0.
  Texture(int width, int height);

  // Copies and moves carry the pixels (or the source they decode from) and the name; the target
  // gets a new version (so a renderer's copy keyed by address and version is never taken for the
  // new picture), and a moved-from texture is left empty.
  Texture(const Texture& other);
  Texture(Texture&& other) noexcept;
  Texture& operator=(const Texture& other);
  Texture& operator=(Texture&& other) noexcept;

  static std::shared_ptr<Texture> Create(int width, int height);

  // Makes this texture the fullWidth x fullHeight picture of `source`, not decoded yet (see the
  // top of this file); with `cropToVisible` it keeps only the visible block once decoded (as
  // CropToVisible would). A picture that cannot be decoded reads as fully transparent, with one
  // warning. Moves the version on. False and no change for a missing source or an empty size.
  bool SetSource(std::shared_ptr<const TextureSource> source, int fullWidth, int fullHeight,
                 bool cropToVisible);
  bool hasSource() const { return source_ != nullptr; }
  // Whether the pixels are in memory (always, for a texture without a source).
  bool resident() const { return (state_.load(std::memory_order_acquire) & kResident) != 0; }
  // Decodes the pixels now if they are not in memory. Thread-safe. False when the source could
  // not be decoded (the pixels are then transparent).
  bool Load() const;
  // Frees the pixels of a texture with a source; they are decoded again when next read. True if
  // memory was freed. Not to be called while another thread reads the pixels.
  bool Release() const;
  // Bytes of pixel memory held now.
  size_t residentBytes() const;

  int width() const { return Placed().width_; }
  int height() const { return Placed().height_; }
  // The whole picture these pixels are part of (the texture itself unless cropped).
  int fullWidth() const { return fullWidth_; }
  int fullHeight() const { return fullHeight_; }
  int offsetX() const { return Placed().offsetX_; }
  int offsetY() const { return Placed().offsetY_; }
  bool cropped() const { return fullWidth_ != width() || fullHeight_ != height(); }
  // Declares the pixels the block at (x, y) (lower-left corner, y from the bottom) of a
  // fullW x fullH picture; false and no change if the block does not fit in it.
  bool SetPlacement(int x, int y, int fullW, int fullH);
  // No pixels at all (a texture with a source always has some).
  bool empty() const { return !source_ && width_ == 0; }

  // (x, y) with y counted from the bottom row. Outside the texture: transparent.
  Color32 GetPixel(int x, int y) const {
    if (!Contains(x, y)) return {};
    return pixels_[Index(x, y)];
  }
  // (x, y) with y counted from the bottom row. Outside the texture: ignored.
  void SetPixel(int x, int y, Color32 c) {
    Edit();
    if (Contains(x, y)) pixels_[Index(x, y)] = c;
  }
  bool Contains(int x, int y) const {
    const Texture& t = Resident();
    return x >= 0 && y >= 0 && x < t.width_ && y < t.height_;
  }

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

  // Raw access, rows top first: memory row 0 is the top row (y = height - 1). The non-const
  // forms count as an edit (see the top of this file).
  Color32* Row(int memoryRow) {
    Edit();
    return pixels_.data() + static_cast<size_t>(memoryRow) * width_;
  }
  const Color32* Row(int memoryRow) const {
    return Resident().pixels_.data() + static_cast<size_t>(memoryRow) * width_;
  }
  std::span<Color32> Pixels() {
    Edit();
    return pixels_;
  }
  std::span<const Color32> Pixels() const { return Resident().pixels_; }
  // The same pixels as bytes R, G, B, A, R, ...; a row is `width() * 4` bytes.
  uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(Pixels().data()); }
  const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(Pixels().data()); }
  size_t RowBytes() const { return static_cast<size_t>(width()) * sizeof(Color32); }

  std::string name;

 private:
  static constexpr uint8_t kResident = 1;  // pixels_ holds the pixels
  static constexpr uint8_t kPlaced = 2;    // width_, height_ and the offsets are known

  size_t Index(int x, int y) const {
    return static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  const Texture& Resident() const {
    if (!resident()) Load();
    return *this;
  }
  const Texture& Placed() const {
    if (!(state_.load(std::memory_order_acquire) & kPlaced)) Load();
    return *this;
  }
  // Before the pixels change: decodes them if needed and drops the source.
  void Edit() {
    if (source_) Detach();
  }
  void Detach();
  bool DecodeLocked() const;
  void CopyFrom(const Texture& other);
  void TakeFrom(Texture& other);

  std::shared_ptr<const TextureSource> source_;
  bool cropToVisible_ = false;
  mutable std::mutex mutex_;  // guards decoding and releasing
  mutable std::atomic<uint8_t> state_{kResident | kPlaced};
  mutable int width_ = 0;
  mutable int height_ = 0;
  int fullWidth_ = 0, fullHeight_ = 0;
  mutable int offsetX_ = 0, offsetY_ = 0;
  mutable std::vector<Color32> pixels_;
  uint64_t version_;
};

static_assert(sizeof(Color32) == 4, "pixels are copied as 4 bytes R, G, B, A");

}  // namespace eng
