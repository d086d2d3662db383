#include "engine/assets/Texture.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace eng {

namespace {

uint64_t NextVersion() {
  static std::atomic<uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

Texture::Texture() : version_(NextVersion()) {}

Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)),
      version_(NextVersion()) {
  if (pixels_.empty()) width_ = height_ = 0;
  fullWidth_ = width_, fullHeight_ = height_;
}

Texture::Texture(const Texture& other)
    : name(other.name),
      width_(other.width_),
      height_(other.height_),
      fullWidth_(other.fullWidth_),
      fullHeight_(other.fullHeight_),
      offsetX_(other.offsetX_),
      offsetY_(other.offsetY_),
      pixels_(other.pixels_),
      version_(NextVersion()) {}

Texture::Texture(Texture&& other) noexcept
    : name(std::move(other.name)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      fullWidth_(std::exchange(other.fullWidth_, 0)),
      fullHeight_(std::exchange(other.fullHeight_, 0)),
      offsetX_(std::exchange(other.offsetX_, 0)),
      offsetY_(std::exchange(other.offsetY_, 0)),
      pixels_(std::move(other.pixels_)),
      version_(NextVersion()) {
  other.pixels_.clear();
  other.Apply();
}

Texture& Texture::operator=(const Texture& other) {
  if (this != &other) {
    name = other.name;
    width_ = other.width_;
    height_ = other.height_;
    fullWidth_ = other.fullWidth_, fullHeight_ = other.fullHeight_;
    offsetX_ = other.offsetX_, offsetY_ = other.offsetY_;
    pixels_ = other.pixels_;
    Apply();
  }
  return *this;
}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    name = std::move(other.name);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    fullWidth_ = std::exchange(other.fullWidth_, 0), fullHeight_ = std::exchange(other.fullHeight_, 0);
    offsetX_ = std::exchange(other.offsetX_, 0), offsetY_ = std::exchange(other.offsetY_, 0);
    pixels_ = std::move(other.pixels_);
    other.pixels_.clear();
    other.Apply();
    Apply();
  }
  return *this;
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
  return std::make_shared<Texture>(width, height);
}

void Texture::CopyBlock(const Texture& src, int srcX, int srcY, int w, int h, int dstX, int dstY) {
  if (&src == this) {
    // Overlapping blocks of one texture: copy from a snapshot so no row is read after it was written.
    const Texture snapshot = src;
    CopyBlock(snapshot, srcX, srcY, w, h, dstX, dstY);
    return;
  }
  // Clip the block against the source, then against this texture.
  auto clip = [&w, &h](int& x, int& y, int& ox, int& oy, int limitW, int limitH) {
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
  clip(dstX, dstY, srcX, srcY, width_, height_);
  if (w <= 0 || h <= 0) return;
  for (int j = 0; j < h; ++j) {
    const Color32* from = &src.pixels_[src.Index(srcX, srcY + j)];
    Color32* to = &pixels_[Index(dstX, dstY + j)];
    std::memcpy(to, from, static_cast<size_t>(w) * sizeof(Color32));
  }
}

void Texture::Fill(Color32 c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
}

void Texture::Apply() {
  version_ = NextVersion();
}

bool Texture::Replace(int width, int height, std::vector<Color32> pixels) {
  if (width < 0 || height < 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return false;
  }
  pixels_ = std::move(pixels);
  width_ = pixels_.empty() ? 0 : width;
  height_ = pixels_.empty() ? 0 : height;
  fullWidth_ = width_, fullHeight_ = height_, offsetX_ = offsetY_ = 0;
  Apply();
  return true;
}

bool Texture::SetPlacement(int x, int y, int fullW, int fullH) {
  if (x < 0 || y < 0 || x + width_ > fullW || y + height_ > fullH) return false;
  offsetX_ = x, offsetY_ = y, fullWidth_ = fullW, fullHeight_ = fullH;
  Apply();
  return true;
}

std::shared_ptr<Texture> CropToVisible(const Texture& t, int margin, double maxShare) {
  if (t.empty()) return nullptr;
  int row0 = t.height(), row1 = 0, x0 = t.width(), x1 = 0;
  for (int r = 0; r < t.height(); ++r) {
    const Color32* row = t.Row(r);
    int first = 0;
    while (first < t.width() && row[first].a == 0) ++first;
    if (first == t.width()) continue;
    int last = t.width() - 1;
    while (row[last].a == 0) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last + 1);
    row0 = std::min(row0, r), row1 = r + 1;
  }
  if (x1 <= x0) x0 = x1 = row0 = row1 = 0;  // nothing visible: one transparent pixel is kept
  x0 = std::max(x0 - margin, 0), x1 = std::min(std::max(x1 + margin, x0 + 1), t.width());
  row0 = std::max(row0 - margin, 0), row1 = std::min(std::max(row1 + margin, row0 + 1), t.height());
  const int w = x1 - x0, h = row1 - row0;
  if (double(w) * double(h) > maxShare * double(t.width()) * double(t.height())) return nullptr;
  auto out = std::make_shared<Texture>(w, h);
  for (int r = 0; r < h; ++r) std::memcpy(out->Row(r), t.Row(row0 + r) + x0, size_t(w) * sizeof(Color32));
  out->name = t.name;
  // Memory rows count from the top; the placement counts y from the bottom.
  out->SetPlacement(t.offsetX() + x0, t.offsetY() + (t.height() - row1), t.fullWidth(), t.fullHeight());
  return out;
}

}  // namespace eng
