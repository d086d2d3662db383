#include "engine/render/SoftwareDrawDevice.hpp"

#include <cmath>
#include <cstring>

#include "engine/render/QuadRaster.hpp"

namespace eng {

namespace {

constexpr long long kEvictEvery = 15;  // frames
// Copies of art not drawn for half a second go: art a closed list or a changed outfit let go of
// is freed by the game, and its copy here would otherwise outlive it.
constexpr long long kMaxUnusedAge = 30;  // frames

IntRect Union(const IntRect& a, const IntRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool SameTint(const pixel::Tint& a, const pixel::Tint& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

SoftwareDrawDevice::SoftwareDrawDevice(int width, int height)
    : width_(width), height_(height), budget_("Software drawing"), white_(1, 1) {
  white_.SetPixel(0, 0, {255, 255, 255, 255});
  white_.Apply();
  // The frame's pixels are taken by the first BeginFrame: a device that never draws holds none.
}

void SoftwareDrawDevice::SetQuadCaching(bool on) {
  caching_ = on;
  if (!on) scaled_.Clear();
}

bool SoftwareDrawDevice::Command::SameAs(const Command& o) const {
  return kind == o.kind && texId == o.texId && src == o.src && dx == o.dx && dy == o.dy &&
         toScreen == o.toScreen && rect == o.rect && color == o.color && clip == o.clip &&
         SameTint(tint, o.tint);
}

void SoftwareDrawDevice::SetThreads(int threads) {
  threads_ = threads;
  pool_.reset();
}

void SoftwareDrawDevice::BeginFrame(int width, int height, Color clear) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const uint32_t clearColor = pixel::Premultiply(clear.To32());
  if (width != width_ || height != height_ || clearColor != clearColor_) drawnWhole_ = false;
  if (width != width_ || height != height_) unshownWhole_ = true;
  width_ = width;
  height_ = height;
  frame_.resize(size_t(width_) * size_t(height_));
  clearColor_ = clearColor;
  commands_.clear();
}

void SoftwareDrawDevice::Push(Command c) {
  if (c.tex) c.texId = c.tex->id();
  switch (c.kind) {
    case Command::Kind::Blit:
      c.bounds =
          IntRect{c.dx, c.dy, c.dx + (c.src.x1 - c.src.x0), c.dy + (c.src.y1 - c.src.y0)}.Intersect(c.clip);
      break;
    case Command::Kind::Sample:
      c.bounds =
          QuadBounds(c.toScreen, float(c.src.x1 - c.src.x0), float(c.src.y1 - c.src.y0)).Intersect(c.clip);
      break;
    case Command::Kind::Fill:
      c.bounds = c.rect;
      break;
  }
  commands_.push_back(std::move(c));
}

std::vector<IntRect> SoftwareDrawDevice::Damage() {
  if (!changedOnly_ || !drawnWhole_ || previous_.size() != commands_.size()) return {Frame()};
  tiles_.Reset(width_, height_);
  for (size_t i = 0; i < commands_.size(); ++i) {
    if (commands_[i].SameAs(previous_[i])) continue;
    tiles_.Add(commands_[i].bounds);
    tiles_.Add(previous_[i].bounds);
  }
  return tiles_.Rects();
}

void SoftwareDrawDevice::EndFrame() {
  Flush();
  std::swap(commands_, previous_);
  commands_.clear();
  ++frameNumber_;
  drawnOnce_ = true;
  scaled_.EndFrame(frameNumber_ - 1);
  // The block resampled copies are made in is kept only while copies are being made.
  if (!resampledThisFrame_) std::vector<uint32_t>().swap(resampleBlock_);
  resampledThisFrame_ = false;
  madeLargeCopy_ = false;
  if (frameNumber_ % kEvictEvery == 0) {
    cache_.Evict(frameNumber_, kMaxUnusedAge);
    if (lastCapture_ && frameNumber_ - lastCaptureFrame_ > kMaxUnusedAge) lastCapture_.reset();
  }
  // The frame is drawn: its commands are kept only to compare with the next frame's, so they
  // hold no copies that the budget or the age limit would let go.
  for (Command& c : previous_) c.tex.reset();
  EnforceBudget(true);
}

void SoftwareDrawDevice::EnforceBudget(bool mayDropInUse) {
  // Least recently drawn first, prepared textures and resampled quads alike. While a frame is
  // being put together only copies it has not drawn yet may go: those it has are in its commands.
  const long long current = mayDropInUse ? frameNumber_ - 1 : frameNumber_;
  auto oldest = [this]() -> std::optional<long long> {
    const auto a = cache_.OldestUse(), b = scaled_.OldestUse();
    if (!a || !b) return a ? a : b;
    return std::min(*a, *b);
  };
  budget_.Enforce(
      current, [this] { return cachedBytes(); },
      [&]() -> std::optional<long long> {
        const auto o = oldest();
        if (!o || (!mayDropInUse && *o >= current)) return std::nullopt;
        return o;
      },
      [this] {
        const auto a = cache_.OldestUse(), b = scaled_.OldestUse();
        if (a && (!b || *a <= *b)) {
          cache_.DropOldest();
        } else {
          scaled_.DropOldest();
        }
      });
}

const std::shared_ptr<const PreparedTexture>& SoftwareDrawDevice::CopyOf(const Texture& t) {
  if (!cache_.Holds(t)) EnforceBudget(false);  // room first, from copies this frame has not drawn
  return cache_.Get(t, frameNumber_);
}

bool SoftwareDrawDevice::Holds(const Texture& t) const {
  return cache_.Holds(t) || scaled_.Holds(t);
}

void SoftwareDrawDevice::Flush() {
  damageRects_ = Damage();
  damage_ = {};
  for (const IntRect& r : damageRects_) damage_ = Union(damage_, r);
  drawnWhole_ = true;
  if (!unshownWhole_)
    for (const IntRect& r : damageRects_) unshown_.Add(r);
  if (damage_.empty()) return;
  size_t first = 0;
  bool covered = false;
  if (skipHidden_) {
    for (size_t i = commands_.size(); i-- > 0;)
      if (commands_[i].coversFrame) {
        first = i;
        covered = true;
        break;
      }
  }
  const PixelTarget target = Target();
  auto drawBand = [&](const IntRect& band) {
    if (!covered) FillRect(band, clearColor_, target);
    for (size_t i = first; i < commands_.size(); ++i) {
      const Command& c = commands_[i];
      if (c.bounds.Intersect(band).empty()) continue;
      const IntRect clip = c.clip.Intersect(band);
      switch (c.kind) {
        case Command::Kind::Blit:
          BlitRuns(*c.tex, c.src, c.dx, c.dy, clip, c.tint, target);
          break;
        case Command::Kind::Sample:
          SampleQuad(*c.tex, c.src, c.toScreen, clip, c.tint, target);
          break;
        case Command::Kind::Fill:
          FillRect(c.rect.Intersect(band), c.color, target);
          break;
      }
    }
  };
  if (!pool_ && threads_ != 1) pool_ = std::make_unique<RasterPool>(threads_);
  if (!pool_) {
    for (const IntRect& r : damageRects_) drawBand(r);
    return;
  }
  // The rectangles in bands of rows, shared out over the threads (they never overlap).
  std::vector<IntRect> work;
  for (const IntRect& r : damageRects_) {
    const int rows = r.y1 - r.y0;
    const int bands = std::clamp(rows / kMinBandRows, 1, 4 * pool_->threads());
    for (int i = 0; i < bands; ++i)
      work.push_back({r.x0, r.y0 + rows * i / bands, r.x1, r.y0 + rows * (i + 1) / bands});
  }
  if (work.size() == 1) return drawBand(work[0]);
  pool_->Run(int(work.size()), [&](int i) { drawBand(work[size_t(i)]); });
}

std::vector<IntRect> SoftwareDrawDevice::TakeUnshownDamage() {
  std::vector<IntRect> out;
  if (unshownWhole_) {
    if (drawnOnce_ && !Frame().empty()) out.push_back(Frame());
  } else if (!unshown_.empty()) {
    out = unshown_.Rects();
  }
  if (drawnOnce_) {
    unshownWhole_ = false;
    unshown_.Reset(width_, height_);
  }
  return out;
}

std::shared_ptr<Texture> SoftwareDrawDevice::CaptureFrame() const {
  if (!drawnOnce_) return std::make_shared<Texture>();
  // The texture of the last capture is filled again when nobody holds it any more: taking
  // snapshot after snapshot then costs no fresh 8 MB of memory (and its page faults) each time.
  std::shared_ptr<Texture> t;
  if (lastCapture_ && lastCapture_.use_count() == 1 && lastCapture_->width() == width_ &&
      lastCapture_->height() == height_) {
    t = lastCapture_;
  } else {
    t = std::make_shared<Texture>(width_, height_);
  }
  // Opaque words are already the straight-alpha bytes R, G, B, A (most of a game frame): rows
  // are copied whole and only the other pixels worked out.
  // Done in bands on the drawing threads; blocks of 8 whole opaque pixels are passed over.
  Color32* out = t->Pixels().data();
  const size_t total = frame_.size();
  auto copy = [&](size_t from, size_t to) {
    std::memcpy(t->Bytes() + from * sizeof(uint32_t), frame_.data() + from, (to - from) * sizeof(uint32_t));
    size_t i = from;
    for (; i + 8 <= to; i += 8) {
      uint32_t all = frame_[i];
      for (size_t k = 1; k < 8; ++k) all &= frame_[i + k];
      if ((all >> 24) == 255) continue;
      for (size_t k = i; k < i + 8; ++k)
        if ((frame_[k] >> 24) != 255) out[k] = pixel::Unpremultiply(frame_[k]);
    }
    for (; i < to; ++i)
      if ((frame_[i] >> 24) != 255) out[i] = pixel::Unpremultiply(frame_[i]);
  };
  if (!pool_ && threads_ != 1) pool_ = std::make_unique<RasterPool>(threads_);
  const int parts = pool_ && total >= 1 << 16 ? pool_->threads() : 1;
  if (parts == 1) {
    copy(0, total);
  } else {
    pool_->Run(parts, [&](int i) {
      copy(total * size_t(i) / size_t(parts), total * size_t(i + 1) / size_t(parts));
    });
  }
  t->name.clear();
  t->Apply();
  lastCapture_ = t;
  lastCaptureFrame_ = frameNumber_;
  return t;
}

}  // namespace eng
