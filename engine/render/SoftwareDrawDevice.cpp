#include "engine/render/SoftwareDrawDevice.hpp"

#include <cmath>
#include <cstring>

#include "engine/render/QuadRaster.hpp"

namespace eng {

namespace {

constexpr float kEpsilon = 1e-6f;
constexpr long long kEvictEvery = 60;     // frames
constexpr long long kMaxUnusedAge = 120;  // frames

}  // namespace

SoftwareDrawDevice::SoftwareDrawDevice(int width, int height) : width_(width), height_(height), white_(1, 1) {
  white_.SetPixel(0, 0, {255, 255, 255, 255});
  white_.Apply();
  frame_.assign(size_t(width_) * size_t(height_), 0);
}

void SoftwareDrawDevice::SetQuadCaching(bool on) {
  caching_ = on;
  if (!on) scaled_.Clear();
}

void SoftwareDrawDevice::BeginFrame(int width, int height, Color clear) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  frame_.resize(size_t(width_) * size_t(height_));
  clearColor_ = pixel::Premultiply(clear.To32());
  commands_.clear();
}

void SoftwareDrawDevice::EndFrame() {
  Flush();
  commands_.clear();
  ++frameNumber_;
  drawnOnce_ = true;
  scaled_.EndFrame(frameNumber_ - 1);
  if (frameNumber_ % kEvictEvery == 0) {
    cache_.Evict(frameNumber_, kMaxUnusedAge);
    if (lastCapture_ && frameNumber_ - lastCaptureFrame_ > kMaxUnusedAge) lastCapture_.reset();
  }
}

void SoftwareDrawDevice::Flush() {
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
  if (!covered) std::fill(frame_.begin(), frame_.end(), clearColor_);
  for (size_t i = first; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    switch (c.kind) {
      case Command::Kind::Blit:
        BlitRuns(*c.tex, c.src, c.dx, c.dy, c.clip, c.tint, target);
        break;
      case Command::Kind::Sample:
        SampleQuad(*c.tex, c.src, c.toScreen, c.clip, c.tint, target);
        break;
      case Command::Kind::Fill:
        FillRect(c.rect, c.color, target);
        break;
    }
  }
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
  std::memcpy(t->Bytes(), frame_.data(), frame_.size() * sizeof(uint32_t));
  Color32* out = t->Pixels().data();
  for (size_t i = 0; i < frame_.size(); ++i)
    if ((frame_[i] >> 24) != 255) out[i] = pixel::Unpremultiply(frame_[i]);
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
      commands_.push_back(std::move(c));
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
    commands_.push_back(std::move(c));
    return;
  }
  if (q.texture->empty()) return;
  DrawTextured(q, clip);
}

void SoftwareDrawDevice::DrawTextured(const Quad& q, const IntRect& clip) {
  const Texture& t = *q.texture;
  IntRect src{static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
              static_cast<int>(std::lround(q.source.x + q.source.width)),
              static_cast<int>(std::lround(q.source.y + q.source.height))};
  src = src.Intersect({0, 0, t.width(), t.height()});
  if (src.empty()) return;
  const glm::mat3& m = q.toScreen;
  const bool axisAligned = std::fabs(m[0][1]) < kEpsilon && std::fabs(m[1][0]) < kEpsilon;
  const pixel::Tint tint = pixel::Tint::From(q.tint);
  const bool wholeFrame = clip == Frame() && tint.white();

  if (axisAligned && std::fabs(m[0][0] - 1.0f) < 1e-4f && std::fabs(m[1][1] - 1.0f) < 1e-4f) {
    Command c{Command::Kind::Blit};
    c.tex = cache_.Get(t, frameNumber_);
    c.src = src;
    c.dx = static_cast<int>(std::floor(m[2][0] + 0.5f));
    c.dy = static_cast<int>(std::floor(m[2][1] + 0.5f));
    c.clip = clip;
    c.tint = tint;
    c.coversFrame = wholeFrame && c.tex->opaque() && c.dx <= 0 && c.dy <= 0 &&
                    c.dx + (src.x1 - src.x0) >= width_ && c.dy + (src.y1 - src.y0) >= height_;
    commands_.push_back(std::move(c));
    return;
  }
  if (axisAligned && caching_) {
    const ScaledQuadKey key{&t, t.version(), src, m, width_, height_};
    const ScaledQuadImage* image = scaled_.Find(key, frameNumber_, [&]() -> ScaledQuadImage {
      const IntRect area = QuadBounds(m, float(src.x1 - src.x0), float(src.y1 - src.y0)).Intersect(Frame());
      if (area.empty()) return {};
      std::vector<uint32_t> block(size_t(area.x1 - area.x0) * size_t(area.y1 - area.y0), 0u);
      SampleQuad(*cache_.Get(t, frameNumber_), src, m, area, pixel::Tint{}, PixelTarget{block.data(), area});
      return {std::make_shared<PreparedTexture>(area.x1 - area.x0, area.y1 - area.y0, block), area};
    });
    if (image) {
      Command c{Command::Kind::Blit};
      c.tex = image->pixels;
      c.src = {0, 0, c.tex->width(), c.tex->height()};
      c.dx = image->area.x0;
      c.dy = image->area.y0;
      c.clip = clip;
      c.tint = tint;
      c.coversFrame = wholeFrame && c.tex->opaque() && image->area == Frame();
      commands_.push_back(std::move(c));
      return;
    }
  }
  Command c{Command::Kind::Sample};
  c.tex = cache_.Get(t, frameNumber_);
  c.src = src;
  c.toScreen = m;
  c.clip = clip;
  c.tint = tint;
  commands_.push_back(std::move(c));
}

}  // namespace eng
