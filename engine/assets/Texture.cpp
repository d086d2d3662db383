/*
 * Keeps a picture's pixels in memory, decoding them from a source on first read and freeing them
 * on request, and offers block copies, fills and cropping on top. Two state bits steer this: one
 * says the pixels are present, the other that the stored block's size and offsets are settled.
 * Load() and Release() switch them under the mutex, and DecodeLocked() does the actual work.
 * Editing methods call Edit() first, which decodes and then drops the source, so a later release
 * can't throw the edit away. Rows lie top first in memory while coordinates count from the bottom,
 * so offsets are flipped wherever the two meet.
 */
#include "engine/assets/Texture.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

#include "engine/core/Log.hpp"

namespace eng {

namespace {

uint64_t NextVersion() {
  // The first version handed out is 1. Relaxed order is enough because only uniqueness matters,
  // not the order of other memory.
  static std::atomic<uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

constexpr double kCropShare = 0.75;  // as CropToVisible's default

// The block of a w x h picture (rows top first) that CropToVisible keeps: the box of the pixels
// that are not fully transparent grown by `margin`, in columns [x0, x1) and memory rows
// [row0, row1); `crop` false when it would keep more than `maxShare` of the pixels.
struct VisibleBlock {
  int x0, row0, x1, row1;
  bool crop;
};

// Visible pixels in columns 3 to 4 and rows 2 to 5 of a 10x10 picture give [3, 5) and [2, 6). A
// margin of 1 grows that to [2, 6) and [1, 7), which is 24 pixels; with a share of 0.75 the limit
// is 75, so it crops.
VisibleBlock FindVisibleBlock(const Color32* px, int width, int height, int margin, double maxShare) {
  int row0 = height, row1 = 0, x0 = width, x1 = 0;
  for (int r = 0; r < height; ++r) {
    const Color32* row = px + size_t(r) * size_t(width);
    int first = 0;
    while (first < width && row[first].a == 0) ++first;
    // Skipping blank rows here also guarantees that the backward scan below meets a visible pixel
    // before it leaves the row.
    if (first == width) continue;
    int last = width - 1;
    while (row[last].a == 0) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last + 1);
    row0 = std::min(row0, r), row1 = r + 1;
  }
  if (x1 <= x0) x0 = x1 = row0 = row1 = 0;  // nothing visible: one transparent pixel is kept
  // At least one column and one row survive even with margin 0, so a cropped texture never ends up
  // with zero size.
  x0 = std::max(x0 - margin, 0), x1 = std::min(std::max(x1 + margin, x0 + 1), width);
  row0 = std::max(row0 - margin, 0), row1 = std::min(std::max(row1 + margin, row0 + 1), height);
  // Multiplied as doubles, since the product of two large int sizes could overflow.
  const bool crop = double(x1 - x0) * double(row1 - row0) <= maxShare * double(width) * double(height);
  if (!crop) return {0, 0, width, height, false};
  return {x0, row0, x1, row1, true};
}

// The source advances by the full `width` per row, the result by the block's own width, so the
// copied rows end up packed without gaps.
std::vector<Color32> CopyRows(const Color32* px, int width, const VisibleBlock& b) {
  const int w = b.x1 - b.x0;
  std::vector<Color32> out(size_t(w) * size_t(b.row1 - b.row0));
  for (int r = b.row0; r < b.row1; ++r)
    std::memcpy(out.data() + size_t(r - b.row0) * size_t(w), px + size_t(r) * size_t(width) + size_t(b.x0),
                size_t(w) * sizeof(Color32));
  return out;
}

}  // namespace

Texture::Texture() : version_(NextVersion()) {}

Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)),
      version_(NextVersion()) {
  // If one side is 0 there are no pixels, so both become 0; empty() looks at the width alone.
  if (pixels_.empty()) width_ = height_ = 0;
  fullWidth_ = width_, fullHeight_ = height_;
}

// Copies the state as it stands without decoding: a copy of an undecoded texture shares the source
// and decodes its own pixels later. The version is left to the callers, which must give the target
// a new one.
void Texture::CopyFrom(const Texture& other) {
  std::lock_guard lock(other.mutex_);
  name = other.name;
  source_ = other.source_;
  cropToVisible_ = other.cropToVisible_;
  state_.store(other.state_.load(std::memory_order_relaxed), std::memory_order_release);
  width_ = other.width_, height_ = other.height_;
  fullWidth_ = other.fullWidth_, fullHeight_ = other.fullHeight_;
  offsetX_ = other.offsetX_, offsetY_ = other.offsetY_;
  pixels_ = other.pixels_;
}

void Texture::TakeFrom(Texture& other) {
  std::lock_guard lock(other.mutex_);
  name = std::move(other.name);
  source_ = std::move(other.source_);
  cropToVisible_ = std::exchange(other.cropToVisible_, false);
  // The emptied texture is marked resident and placed because it has no source left; otherwise its
  // next read would try to decode from a null source.
  state_.store(other.state_.exchange(kResident | kPlaced), std::memory_order_release);
  width_ = std::exchange(other.width_, 0), height_ = std::exchange(other.height_, 0);
  fullWidth_ = std::exchange(other.fullWidth_, 0), fullHeight_ = std::exchange(other.fullHeight_, 0);
  offsetX_ = std::exchange(other.offsetX_, 0), offsetY_ = std::exchange(other.offsetY_, 0);
  pixels_ = std::move(other.pixels_);
  other.pixels_.clear();
  other.version_ = NextVersion();
}

Texture::Texture(const Texture& other) : version_(NextVersion()) {
  CopyFrom(other);
}

Texture::Texture(Texture&& other) noexcept : version_(NextVersion()) {
  TakeFrom(other);
}

Texture& Texture::operator=(const Texture& other) {
  if (this != &other) {
    CopyFrom(other);
    version_ = NextVersion();
  }
  return *this;
}

Texture& Texture::operator=(Texture&& other) noexcept {
  // Moving a texture onto itself would clear the very pixels it is meant to keep.
  if (this != &other) {
    TakeFrom(other);
    version_ = NextVersion();
  }
  return *this;
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
  return std::make_shared<Texture>(width, height);
}

bool Texture::SetSource(std::shared_ptr<const TextureSource> source, int fullWidth, int fullHeight,
                        bool cropToVisible) {
  if (!source || fullWidth <= 0 || fullHeight <= 0) return false;
  std::lock_guard lock(mutex_);
  source_ = std::move(source);
  cropToVisible_ = cropToVisible;
  fullWidth_ = fullWidth, fullHeight_ = fullHeight;
  width_ = height_ = offsetX_ = offsetY_ = 0;
  // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
  std::vector<Color32>().swap(pixels_);
  // With both bits off, the next read of pixels, size or offsets decodes and chooses the block
  // afresh.
  state_.store(0, std::memory_order_release);
  version_ = NextVersion();
  return true;
}

bool Texture::Load() const {
  if (resident()) return true;
  std::lock_guard lock(mutex_);
  // Checked again under the lock, as another thread may have finished the decode while this one
  // waited.
  if (state_.load(std::memory_order_relaxed) & kResident) return true;
  return DecodeLocked();
}

bool Texture::Release() const {
  if (!source_) return false;
  std::lock_guard lock(mutex_);
  if (!(state_.load(std::memory_order_relaxed) & kResident)) return false;
  std::vector<Color32>().swap(pixels_);
  // The placed bit stays set, so size and offsets can still be read without decoding, and the next
  // decode cuts out the same block.
  state_.store(kPlaced, std::memory_order_release);
  return true;
}

size_t Texture::residentBytes() const {
  std::lock_guard lock(mutex_);
  return pixels_.capacity() * sizeof(Color32);
}

void Texture::Detach() {
  // Must come before the source is dropped, or the pixels could no longer be obtained. It also has
  // to precede the lock, because Load() takes the same non-recursive mutex.
  Load();
  std::lock_guard lock(mutex_);
  source_.reset();
}

// The caller holds mutex_ and has made sure that a source exists. A failure still leaves
// transparent pixels marked resident, so reads don't retry the decode each time.
bool Texture::DecodeLocked() const {
  int w = 0, h = 0;
  std::vector<Color32> whole;
  std::string error;
  bool ok = source_->Decode(w, h, whole, error);
  // The full size was already given out by SetSource and sprites may be cut to it, so a picture of
  // another size is refused.
  if (ok && (w != fullWidth_ || h != fullHeight_)) {
    ok = false;
    error = "the picture is now " + std::to_string(w) + "x" + std::to_string(h) + ", was " +
            std::to_string(fullWidth_) + "x" + std::to_string(fullHeight_);
  }
  // The row copies below trust this count; a short vector would make them read past its end.
  if (ok && whole.size() != size_t(w) * size_t(h)) ok = false, error = "the decoder gave a wrong pixel count";
  const bool placed = (state_.load(std::memory_order_relaxed) & kPlaced) != 0;
  if (!ok) {
    if (source_->FirstFailure())
      Log::Warning("Texture " + name + ": cannot decode " + source_->Describe() + ": " + error +
                   "; drawn transparent");
    if (!placed) width_ = height_ = 1, offsetX_ = offsetY_ = 0;  // one transparent pixel
    pixels_.assign(size_t(width_) * size_t(height_), Color32{});
  } else if (!placed) {
    // First decode: the block kept is the visible box (or the whole picture).
    const VisibleBlock b = cropToVisible_ ? FindVisibleBlock(whole.data(), w, h, 1, kCropShare)
                                          : VisibleBlock{0, 0, w, h, false};
    width_ = b.x1 - b.x0, height_ = b.row1 - b.row0;
    // With h = 100 and memory rows [10, 30), the height is 20 and offsetY is 70. The later decode
    // reverses this: 100 - 70 - 20 = 10 and 100 - 70 = 30.
    offsetX_ = b.x0, offsetY_ = h - b.row1;
    pixels_ = b.crop ? CopyRows(whole.data(), w, b) : std::move(whole);
  } else {
    // Again after a release: the same block as before.
    const VisibleBlock b{offsetX_, h - offsetY_ - height_, offsetX_ + width_, h - offsetY_, true};
    pixels_ = width_ == w && height_ == h ? std::move(whole) : CopyRows(whole.data(), w, b);
  }
  // Stored last with release order, so a thread that sees the bits without taking the lock also
  // sees the pixels and sizes written above.
  state_.store(kResident | kPlaced, std::memory_order_release);
  return ok;
}

void Texture::CopyBlock(const Texture& src, int srcX, int srcY, int w, int h, int dstX, int dstY) {
  if (&src == this) {
    // Overlapping blocks of one texture: copy from a snapshot so no row is read after it was written.
    const Texture snapshot = src;
    CopyBlock(snapshot, srcX, srcY, w, h, dstX, dstY);
    return;
  }
  Edit();
  // Needed because the code below reads the source's pixels_, width_ and height_ directly, without
  // the accessors that decode on demand.
  src.Load();
  // Clip the block against the source, then against this texture.
  auto clip = [&w, &h](int& x, int& y, int& ox, int& oy, int limitW, int limitH) {
    // Cutting the left edge moves the other origin by the same amount: x = -2, w = 5 and other
    // origin 10 become 0, 3 and 12.
    if (x < 0) {
      w += x;
      ox -= x;
      x = 0;
    }
    if (y < 0) {
      h += y;
      oy -= y;
      y = 0;
    }
    w = std::min(w, limitW - x);
    h = std::min(h, limitH - y);
  };
  clip(srcX, srcY, dstX, dstY, src.width_, src.height_);
  // This pass may push the source origin further in, but w and h shrink equally, so the source
  // block stays inside its limits.
  clip(dstX, dstY, srcX, srcY, width_, height_);
  // A block entirely outside leaves w or h at zero or below, and a negative w would become a huge
  // size in the memcpy.
  if (w <= 0 || h <= 0) return;
  for (int j = 0; j < h; ++j) {
    const Color32* from = &src.pixels_[src.Index(srcX, srcY + j)];
    Color32* to = &pixels_[Index(dstX, dstY + j)];
    std::memcpy(to, from, static_cast<size_t>(w) * sizeof(Color32));
  }
}

// Leaves the version alone; renderers learn of the new colour once Apply() is called.
void Texture::Fill(Color32 c) {
  Edit();
  std::fill(pixels_.begin(), pixels_.end(), c);
}

void Texture::Apply() {
  Edit();
  version_ = NextVersion();
}

bool Texture::Replace(int width, int height, std::vector<Color32> pixels) {
  // Negative sizes are tested first because the casts wrap: -1 by -1 would come out as 1 and match
  // a single pixel.
  if (width < 0 || height < 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    source_.reset();
    pixels_ = std::move(pixels);
    width_ = pixels_.empty() ? 0 : width;
    height_ = pixels_.empty() ? 0 : height;
    fullWidth_ = width_, fullHeight_ = height_, offsetX_ = offsetY_ = 0;
    state_.store(kResident | kPlaced, std::memory_order_release);
  }
  Apply();
  return true;
}

bool Texture::SetPlacement(int x, int y, int fullW, int fullH) {
  // Comes first so that width_ and height_ hold the decoded block's size when the fit is checked.
  Edit();
  if (x < 0 || y < 0 || x + width_ > fullW || y + height_ > fullH) return false;
  offsetX_ = x, offsetY_ = y, fullWidth_ = fullW, fullHeight_ = fullH;
  Apply();
  return true;
}

std::shared_ptr<Texture> CropToVisible(const Texture& t, int margin, double maxShare) {
  if (t.empty()) return nullptr;
  // Reading through the const reference decodes `t` if needed but leaves its source in place.
  const VisibleBlock b = FindVisibleBlock(t.Pixels().data(), t.width(), t.height(), margin, maxShare);
  if (!b.crop) return nullptr;
  auto out = std::make_shared<Texture>();
  // Replace() resets the placement to a whole picture, so SetPlacement() has to follow it. If `t`
  // is itself cropped, the offsets add up: offsetY 20, height 50 and row1 30 give 20 + (50 - 30) =
  // 40.
  out->Replace(b.x1 - b.x0, b.row1 - b.row0, CopyRows(t.Pixels().data(), t.width(), b));
  out->name = t.name;
  // Memory rows count from the top; the placement counts y from the bottom.
  out->SetPlacement(t.offsetX() + b.x0, t.offsetY() + (t.height() - b.row1), t.fullWidth(), t.fullHeight());
  return out;
}

}  // namespace eng
