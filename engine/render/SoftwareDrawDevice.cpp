#include "engine/render/SoftwareDrawDevice.hpp"

#include <cmath>
#include <cstring>

#include "engine/render/MipChain.hpp"
#include "engine/render/QuadRaster.hpp"

namespace eng {

namespace {

constexpr float kEpsilon = 1e-6f;
constexpr long long kEvictEvery = 15;  // frames
// Copies of art not drawn for half a second go: art a closed list or a changed outfit let go of
// is freed by the game, and its copy here would otherwise outlive it.
constexpr long long kMaxUnusedAge = 30;  // frames
constexpr int kMinBandRows = 24;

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

void SoftwareDrawDevice::DrawQuad(const Quad& q) {
  IntRect clip = Frame();
  if (q.clip) clip = clip.Intersect(*q.clip);
  if (clip.empty() || q.tint.a <= 0.0f) return;
  const glm::mat3& m = q.toScreen;
  const bool axisAligned = std::fabs(m[0][1]) < kEpsilon && std::fabs(m[1][0]) < kEpsilon;
  const pixel::Tint tint = pixel::Tint::From(q.tint);

  if (!q.texture) {
    if (axisAligned) {
      Command c{Command::Kind::Fill};
      c.rect = QuadBounds(m, q.source.width, q.source.height).Intersect(clip);
      if (c.rect.empty()) return;
      c.color = tint.Solid();
      c.coversFrame = (c.color >> 24) == 255 && c.rect == Frame();
      Push(std::move(c));
      return;
    }
    glm::mat3 unit = m;
    unit[0] *= q.source.width;
    unit[1] *= q.source.height;
    Command c{Command::Kind::Sample};
    c.tex = cache_.Get(white_, frameNumber_);
    c.src = {0, 0, 1, 1};
    c.toScreen = unit;
    c.clip = clip;
    c.tint = tint;
    Push(std::move(c));
    return;
  }
  if (q.texture->empty()) return;
  if (QuadReach(q).Intersect(clip).empty()) {
    // Outside its clip (a button scrolled out of its list) or the frame: its art is not needed,
    // and stays undecoded. An empty command keeps the list of commands the same length, so that
    // the quad coming into view changes only its own part of the frame.
    Push(Command{Command::Kind::Fill});
    return;
  }
  DrawTextured(q, clip);
}

void SoftwareDrawDevice::DrawTextured(const Quad& q, const IntRect& quadClip) {
  const Texture& t = *q.texture;
  IntRect src;
  glm::mat3 m;
  if (!StoredSource(q, t, src, m)) return;
  // Art drawn under half its size is drawn from the half-size copy that leaves it between half
  // and whole size (MipChain.hpp), kept inside the quad's own pixels (the copy's last texels may
  // reach a little past the rectangle).
  IntRect clip = quadClip;
  const int level = mipmaps_ ? MipLevelFor(m, MipLevels(t.width(), t.height())) : 0;
  if (level > 0) {
    clip = clip.Intersect(QuadBounds(m, float(src.x1 - src.x0), float(src.y1 - src.y0)));
    if (clip.empty()) return;
    ToMipLevel(level, src, m);
  }
  auto art = [&]() -> const std::shared_ptr<const PreparedTexture>& {
    const std::shared_ptr<const PreparedTexture>& top = CopyOf(t);
    return level > 0 ? cache_.Level(t, level, frameNumber_) : top;
  };
  const bool axisAligned = std::fabs(m[0][1]) < kEpsilon && std::fabs(m[1][0]) < kEpsilon;
  const pixel::Tint tint = pixel::Tint::From(q.tint);
  const bool wholeFrame = clip == Frame() && tint.white();

  if (axisAligned && std::fabs(m[0][0] - 1.0f) < 1e-4f && std::fabs(m[1][1] - 1.0f) < 1e-4f) {
    Command c{Command::Kind::Blit};
    c.tex = art();
    c.src = src;
    c.dx = static_cast<int>(std::floor(m[2][0] + 0.5f));
    c.dy = static_cast<int>(std::floor(m[2][1] + 0.5f));
    c.clip = clip;
    c.tint = tint;
    c.coversFrame = wholeFrame && c.tex->opaque() && c.dx <= 0 && c.dy <= 0 &&
                    c.dx + (src.x1 - src.x0) >= width_ && c.dy + (src.y1 - src.y0) >= height_;
    Push(std::move(c));
    return;
  }
  if (axisAligned && caching_) {
    const ScaledQuadKey key{&t, t.version(), level, src, m, width_, height_};
    const ScaledQuadImage* image = scaled_.Find(key, frameNumber_, [&]() -> ScaledQuadImage {
      const IntRect area = QuadBounds(m, float(src.x1 - src.x0), float(src.y1 - src.y0)).Intersect(Frame());
      if (area.empty()) return {};
      std::vector<uint32_t> block(size_t(area.x1 - area.x0) * size_t(area.y1 - area.y0), 0u);
      SampleQuad(*art(), src, m, area, pixel::Tint{}, PixelTarget{block.data(), area});
      return {std::make_shared<PreparedTexture>(area.x1 - area.x0, area.y1 - area.y0, block), area};
    });
    if (image) {
      // The prepared copy of art on screen is kept (and the texture's pixels not decoded again):
      // the first frame of a tween samples it.
      if (!cache_.Touch(t, frameNumber_) && cache_.releasing()) t.Release();
      Command c{Command::Kind::Blit};
      c.tex = image->pixels;
      c.src = {0, 0, c.tex->width(), c.tex->height()};
      c.dx = image->area.x0;
      c.dy = image->area.y0;
      c.clip = clip;
      c.tint = tint;
      c.coversFrame = wholeFrame && c.tex->opaque() && image->area == Frame();
      Push(std::move(c));
      return;
    }
  }
  Command c{Command::Kind::Sample};
  c.tex = art();
  c.src = src;
  c.toScreen = m;
  c.clip = clip;
  c.tint = tint;
  Push(std::move(c));
}

}  // namespace eng
