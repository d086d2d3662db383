#include "engine/render/SoftwareDrawDevice.hpp"

#include <cmath>
#include <cstring>

#include "engine/render/PixelOps.hpp"

namespace eng {

namespace {

constexpr float kEpsilon = 1e-6f;
constexpr long long kEvictEvery = 60;     // frames
constexpr long long kMaxUnusedAge = 120;  // frames

// Draws the run [s, s + n) onto d with the given tint.
inline void BlendRun(uint32_t* d, const uint32_t* s, int n, bool opaque, const pixel::Tint& tint) {
  if (tint.white()) {
    if (opaque) {
      std::memcpy(d, s, size_t(n) * sizeof(uint32_t));
      return;
    }
    for (int i = 0; i < n; ++i) d[i] = pixel::Over(s[i], d[i]);
  } else if (tint.grey()) {
    for (int i = 0; i < n; ++i) d[i] = pixel::Over(pixel::Scale(s[i], tint.a), d[i]);
  } else {
    for (int i = 0; i < n; ++i) d[i] = pixel::Over(tint.Apply(s[i]), d[i]);
  }
}

// Narrows [xa, xb] (screen X of pixel centres minus 0.5 counted in X) to where
// lo <= base + X * step < hi.
inline bool Narrow(float base, float step, float lo, float hi, float& xa, float& xb) {
  if (std::fabs(step) < 1e-9f) return base >= lo && base < hi;
  float t1 = (lo - base) / step, t2 = (hi - base) / step;
  xa = std::max(xa, std::min(t1, t2));
  xb = std::min(xb, std::max(t1, t2));
  return xa <= xb;
}

}  // namespace

SoftwareDrawDevice::SoftwareDrawDevice(int width, int height) : width_(width), height_(height), white_(1, 1) {
  white_.SetPixel(0, 0, {255, 255, 255, 255});
  white_.Apply();
  frame_.assign(size_t(width_) * size_t(height_), 0);
}

void SoftwareDrawDevice::BeginFrame(int width, int height, Color clear) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  frame_.resize(size_t(width_) * size_t(height_));
  clearColor_ = pixel::Premultiply(clear.To32());
  clearPending_ = true;
}

void SoftwareDrawDevice::ClearIfPending() {
  if (!clearPending_) return;
  clearPending_ = false;
  std::fill(frame_.begin(), frame_.end(), clearColor_);
}

void SoftwareDrawDevice::EndFrame() {
  ClearIfPending();
  ++frameNumber_;
  drawnOnce_ = true;
  if (frameNumber_ % kEvictEvery == 0) cache_.Evict(frameNumber_, kMaxUnusedAge);
}

std::shared_ptr<Texture> SoftwareDrawDevice::CaptureFrame() const {
  if (!drawnOnce_) return std::make_shared<Texture>();
  auto t = std::make_shared<Texture>(width_, height_);
  for (int row = 0; row < height_; ++row) {
    const uint32_t* src = frame_.data() + size_t(row) * size_t(width_);
    Color32* dst = t->Row(row);
    for (int x = 0; x < width_; ++x) dst[x] = pixel::Unpremultiply(src[x]);
  }
  t->Apply();
  return t;
}

void SoftwareDrawDevice::DrawQuad(const Quad& q) {
  IntRect clip{0, 0, width_, height_};
  if (q.clip) clip = clip.Intersect(*q.clip);
  if (clip.empty() || q.tint.a <= 0.0f) return;
  const glm::mat3& m = q.toScreen;
  const bool axisAligned = std::fabs(m[0][1]) < kEpsilon && std::fabs(m[1][0]) < kEpsilon;

  if (!q.texture) {
    ClearIfPending();
    if (axisAligned) {
      glm::vec2 a(m * glm::vec3(0, 0, 1)), b(m * glm::vec3(q.source.width, q.source.height, 1));
      glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
      FillRect(IntRect::FromRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}).Intersect(clip), q.tint);
      return;
    }
    glm::mat3 unit = m;
    unit[0] *= q.source.width;
    unit[1] *= q.source.height;
    DrawSampled(cache_.Get(white_, frameNumber_), {0, 0, 1, 1}, unit, clip, q.tint);
    return;
  }
  if (q.texture->empty()) return;
  const Texture& t = *q.texture;
  IntRect src{static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
              static_cast<int>(std::lround(q.source.x + q.source.width)),
              static_cast<int>(std::lround(q.source.y + q.source.height))};
  src = src.Intersect({0, 0, t.width(), t.height()});
  if (src.empty()) return;
  const PreparedTexture& prepared = cache_.Get(t, frameNumber_);
  if (axisAligned && std::fabs(m[0][0] - 1.0f) < 1e-4f && std::fabs(m[1][1] - 1.0f) < 1e-4f) {
    int dx = static_cast<int>(std::floor(m[2][0] + 0.5f));
    int dy = static_cast<int>(std::floor(m[2][1] + 0.5f));
    const bool coversFrame = prepared.opaque() && dx <= clip.x0 && dy <= clip.y0 &&
                             dx + (src.x1 - src.x0) >= clip.x1 && dy + (src.y1 - src.y0) >= clip.y1 &&
                             clip == IntRect{0, 0, width_, height_} && q.tint == Color::White();
    if (coversFrame) clearPending_ = false;
    ClearIfPending();
    BlitUnscaled(prepared, src, dx, dy, clip, q.tint);
  } else {
    ClearIfPending();
    DrawSampled(prepared, src, m, clip, q.tint);
  }
}

void SoftwareDrawDevice::BlitUnscaled(const PreparedTexture& tex, const IntRect& src, int dx, int dy,
                                      const IntRect& clip, Color tintColor) {
  const int sw = src.x1 - src.x0, sh = src.y1 - src.y0;
  const IntRect dest = IntRect{dx, dy, dx + sw, dy + sh}.Intersect(clip);
  if (dest.empty()) return;
  const pixel::Tint tint = pixel::Tint::From(tintColor);
  const int txLo = src.x0 + (dest.x0 - dx), txHi = src.x0 + (dest.x1 - dx);
  for (int y = dest.y0; y < dest.y1; ++y) {
    const int memRow = tex.height() - 1 - (src.y0 + (y - dy));
    const uint32_t* srow = tex.Row(memRow);
    uint32_t* drow = DestRow(y) + (dx - src.x0);
    for (const PixelRun& run : tex.Runs(memRow)) {
      if (run.x0 >= txHi) break;
      const int a = std::max(run.x0, txLo), b = std::min(run.x1, txHi);
      if (a < b) BlendRun(drow + a, srow + a, b - a, run.opaque, tint);
    }
  }
}

void SoftwareDrawDevice::DrawSampled(const PreparedTexture& tex, const IntRect& src, const glm::mat3& m,
                                     const IntRect& clip, Color tintColor) {
  const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  if (std::fabs(det) < 1e-12f) return;
  const glm::mat3 inv = glm::inverse(m);
  const int sw = src.x1 - src.x0, sh = src.y1 - src.y0;
  const float fw = float(sw), fh = float(sh);

  glm::vec2 lo(1e30f), hi(-1e30f);
  for (glm::vec2 c : {glm::vec2(0, 0), glm::vec2(fw, 0), glm::vec2(0, fh), glm::vec2(fw, fh)}) {
    glm::vec2 p(m * glm::vec3(c, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const IntRect box = IntRect::FromRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}).Intersect(clip);
  if (box.empty()) return;

  const bool axisAligned = std::fabs(inv[0][1]) < 1e-9f && std::fabs(inv[1][0]) < 1e-9f;
  const pixel::Tint tint = pixel::Tint::From(tintColor);
  const glm::vec2 step(inv[0]);  // change of the source position per screen pixel to the right
  const int texH = tex.height();

  for (int y = box.y0; y < box.y1; ++y) {
    // Source position of the centre of pixel X is base + X * step.
    const glm::vec2 base(inv * glm::vec3(0.5f, float(y) + 0.5f, 1.0f));
    float xa = float(box.x0) - 1.0f, xb = float(box.x1);
    if (!Narrow(base.x, step.x, 0.0f, fw, xa, xb) || !Narrow(base.y, step.y, 0.0f, fh, xa, xb)) continue;
    if (axisAligned) {
      // Only the columns between the first and last visible texel of the two sampled rows.
      const float fy = std::clamp(base.y - 0.5f, 0.0f, fh - 1.0f);
      const int j0 = static_cast<int>(fy), j1 = std::min(j0 + 1, sh - 1);
      int tmin = src.x1, tmax = src.x0;
      for (int j : {j0, j1}) {
        for (const PixelRun& r : tex.Runs(texH - 1 - (src.y0 + j))) {
          if (r.x1 <= src.x0 || r.x0 >= src.x1) continue;
          tmin = std::min(tmin, std::max(r.x0, src.x0));
          tmax = std::max(tmax, std::min(r.x1, src.x1));
        }
      }
      if (tmin >= tmax) continue;
      if (!Narrow(base.x, step.x, float(tmin - src.x0) - 0.5f, float(tmax - src.x0) + 0.5f, xa, xb)) continue;
    }
    const int x0 = std::max(box.x0, static_cast<int>(std::floor(xa))),
              x1 = std::min(box.x1, static_cast<int>(std::ceil(xb)) + 1);
    uint32_t* drow = DestRow(y);
    glm::vec2 s = base + step * float(x0);
    for (int x = x0; x < x1; ++x, s += step) {
      if (s.x < 0.0f || s.y < 0.0f || s.x >= fw || s.y >= fh) continue;
      const float fx = std::clamp(s.x - 0.5f, 0.0f, fw - 1.0f);
      const float fy = std::clamp(s.y - 0.5f, 0.0f, fh - 1.0f);
      const int i0 = static_cast<int>(fx), j0 = static_cast<int>(fy);
      const int i1 = std::min(i0 + 1, sw - 1), j1 = std::min(j0 + 1, sh - 1);
      const uint32_t wx = static_cast<uint32_t>((fx - float(i0)) * 256.0f);
      const uint32_t wy = static_cast<uint32_t>((fy - float(j0)) * 256.0f);
      const uint32_t* r0 = tex.Row(texH - 1 - (src.y0 + j0)) + src.x0;
      const uint32_t* r1 = tex.Row(texH - 1 - (src.y0 + j1)) + src.x0;
      uint32_t c = pixel::Lerp(pixel::Lerp(r0[i0], r0[i1], wx), pixel::Lerp(r1[i0], r1[i1], wx), wy);
      if (c == 0) continue;
      if (!tint.white()) c = tint.Apply(c);
      drow[x] = pixel::Over(c, drow[x]);
    }
  }
}

void SoftwareDrawDevice::FillRect(const IntRect& r, Color tintColor) {
  if (r.empty()) return;
  const uint32_t c = pixel::Tint::From(tintColor).Solid();
  for (int y = r.y0; y < r.y1; ++y) {
    uint32_t* d = DestRow(y);
    if ((c >> 24) == 255) {
      std::fill(d + r.x0, d + r.x1, c);
    } else {
      for (int x = r.x0; x < r.x1; ++x) d[x] = pixel::Over(c, d[x]);
    }
  }
}

}  // namespace eng
