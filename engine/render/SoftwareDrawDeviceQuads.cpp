// The quads' half of the software device: how each quad becomes a command of the frame (blit,
// resampled copy or sampling), and the art made ready ahead for quads of hidden screens.
#include <cmath>

#include "engine/render/MipChain.hpp"
#include "engine/render/QuadRaster.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"

namespace eng {

namespace {

constexpr float kEpsilon = 1e-6f;
// Resampled copies of at least this many pixels are made on the drawing threads.
constexpr size_t kMinPooledResamplePixels = 64 * 1024;

}  // namespace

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

bool SoftwareDrawDevice::Place(const Quad& q, const IntRect& quadClip, Placement& p) const {
  const Texture& t = *q.texture;
  if (!StoredSource(q, t, p.src, p.m)) return false;
  // Art drawn under half its size is drawn from the half-size copy that leaves it between half
  // and whole size (MipChain.hpp), kept inside the quad's own pixels (the copy's last texels may
  // reach a little past the rectangle).
  p.clip = quadClip;
  p.level = mipmaps_ ? MipLevelFor(p.m, MipLevels(t.width(), t.height())) : 0;
  if (p.level > 0) {
    p.clip = p.clip.Intersect(QuadBounds(p.m, float(p.src.x1 - p.src.x0), float(p.src.y1 - p.src.y0)));
    if (p.clip.empty()) return false;
    ToMipLevel(p.level, p.src, p.m);
  }
  p.axisAligned = std::fabs(p.m[0][1]) < kEpsilon && std::fabs(p.m[1][0]) < kEpsilon;
  p.unscaled = p.axisAligned && std::fabs(p.m[0][0] - 1.0f) < 1e-4f && std::fabs(p.m[1][1] - 1.0f) < 1e-4f;
  return true;
}

const std::shared_ptr<const PreparedTexture>& SoftwareDrawDevice::ArtAt(const Texture& t, int level) {
  const std::shared_ptr<const PreparedTexture>& top = CopyOf(t);
  return level > 0 ? cache_.Level(t, level, frameNumber_) : top;
}

IntRect SoftwareDrawDevice::ResampledArea(const Placement& p) const {
  return QuadBounds(p.m, float(p.src.x1 - p.src.x0), float(p.src.y1 - p.src.y0)).Intersect(Frame());
}

size_t SoftwareDrawDevice::ResampledPixels(const Placement& p) const {
  const IntRect area = ResampledArea(p);
  return area.empty() ? 0 : size_t(area.x1 - area.x0) * size_t(area.y1 - area.y0);
}

ScaledQuadImage SoftwareDrawDevice::Resample(const PreparedTexture& art, const Placement& p) {
  const IntRect area = ResampledArea(p);
  if (area.empty()) return {};
  // One block for all the copies made in a frame: filling it again costs no fresh pages.
  resampleBlock_.assign(size_t(area.x1 - area.x0) * size_t(area.y1 - area.y0), 0u);
  resampledThisFrame_ = true;
  // A large copy (a picture zoomed in, a full-screen layer) is sampled in bands on the drawing
  // threads, as a frame is: each pixel is worked out on its own, so the bands make the same copy.
  const PixelTarget target{resampleBlock_.data(), area};
  const int rows = area.y1 - area.y0;
  const bool large = resampleBlock_.size() >= kMinPooledResamplePixels;
  if (large && !pool_ && threads_ != 1) pool_ = std::make_unique<RasterPool>(threads_);
  const int bands = large && pool_ ? std::clamp(rows / kMinBandRows, 1, 4 * pool_->threads()) : 1;
  auto band = [&](int i) {
    const IntRect part{area.x0, area.y0 + rows * i / bands, area.x1, area.y0 + rows * (i + 1) / bands};
    SampleQuad(art, p.src, p.m, part, pixel::Tint{}, target);
  };
  if (bands == 1) {
    band(0);
  } else {
    pool_->Run(bands, band);
  }
  return {std::make_shared<PreparedTexture>(area.x1 - area.x0, area.y1 - area.y0, resampleBlock_), area};
}

void SoftwareDrawDevice::DrawTextured(const Quad& q, const IntRect& quadClip) {
  const Texture& t = *q.texture;
  Placement p;
  if (!Place(q, quadClip, p)) return;
  const pixel::Tint tint = pixel::Tint::From(q.tint);
  const bool wholeFrame = p.clip == Frame() && tint.white();

  if (p.unscaled) {
    Command c{Command::Kind::Blit};
    c.tex = ArtAt(t, p.level);
    c.src = p.src;
    c.dx = static_cast<int>(std::floor(p.m[2][0] + 0.5f));
    c.dy = static_cast<int>(std::floor(p.m[2][1] + 0.5f));
    c.clip = p.clip;
    c.tint = tint;
    c.coversFrame = wholeFrame && c.tex->opaque() && c.dx <= 0 && c.dy <= 0 &&
                    c.dx + (p.src.x1 - p.src.x0) >= width_ && c.dy + (p.src.y1 - p.src.y0) >= height_;
    Push(std::move(c));
    return;
  }
  if (p.axisAligned && caching_) {
    // One large copy a frame at most: a frame that shows several large quads anew (two pictures
    // zoomed in) makes the others' in the frames after, drawing them sampled meanwhile.
    const ScaledQuadImage* image = scaled_.Find(KeyOf(t, p), frameNumber_, [&]() -> ScaledQuadImage {
      const bool large = ResampledPixels(p) >= kMinPooledResamplePixels;
      if (large && madeLargeCopy_) return {};
      madeLargeCopy_ = madeLargeCopy_ || large;
      return Resample(*ArtAt(t, p.level), p);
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
      c.clip = p.clip;
      c.tint = tint;
      c.coversFrame = wholeFrame && c.tex->opaque() && image->area == Frame();
      Push(std::move(c));
      return;
    }
  }
  Command c{Command::Kind::Sample};
  c.tex = ArtAt(t, p.level);
  c.src = p.src;
  c.toScreen = p.m;
  c.clip = p.clip;
  c.tint = tint;
  Push(std::move(c));
}

bool SoftwareDrawDevice::PrepareQuad(const Quad& q, bool mayMake) {
  if (!q.texture || q.texture->empty() || q.tint.a <= 0.0f) return false;
  IntRect clip = Frame();
  if (q.clip) clip = clip.Intersect(*q.clip);
  if (clip.empty() || QuadReach(q).Intersect(clip).empty()) return false;
  const Texture& t = *q.texture;
  const bool held = cache_.Holds(t);
  // Pictures not in memory are decoded first, on the draw system's decoding threads.
  if (!held && (!mayMake || !t.resident())) return false;
  Placement p;
  if (!Place(q, clip, p)) return false;
  bool made = !held;
  if (mayMake || p.level == 0) {
    ArtAt(t, p.level);  // counted as used, and made if new
  } else {
    cache_.Touch(t, frameNumber_);
  }
  if (p.axisAligned && !p.unscaled && caching_)
    made |=
        scaled_.MakeReady(KeyOf(t, p), frameNumber_,
                          mayMake ? ScaledQuadCache::Builder([&] { return Resample(*ArtAt(t, p.level), p); })
                                  : ScaledQuadCache::Builder());
  return made;
}

}  // namespace eng
