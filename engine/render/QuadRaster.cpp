#include "engine/render/QuadRaster.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {

namespace {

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

// One bilinear tap: texel indices (relative to the stored box) and weight 0..256 on one axis.
struct Tap {
  int i0, i1;
  uint32_t w;
};

// The tap for source position s (pixels from the source rectangle's edge, size n) of a
// texture whose stored box covers [lo, hi) of the rectangle's texels. Texels outside the box
// are transparent and the box has a transparent border wherever the texture goes on, so
// clamping into it reads the same values.
inline Tap TapAt(float s, int n, int lo, int hi) {
  const float f = std::clamp(s - 0.5f, 0.0f, float(n) - 1.0f);
  const int i0 = static_cast<int>(f), i1 = std::min(i0 + 1, n - 1);
  const auto w = static_cast<uint32_t>((f - float(i0)) * 256.0f);
  return {std::clamp(i0, lo, hi - 1) - lo, std::clamp(i1, lo, hi - 1) - lo, w};
}

inline uint32_t Bilinear(const uint32_t* r0, const uint32_t* r1, const Tap& tx, uint32_t wy) {
  const uint32_t top = pixel::Lerp(r0[tx.i0], r0[tx.i1], tx.w);
  if (wy == 0) return top;
  return pixel::Lerp(top, pixel::Lerp(r1[tx.i0], r1[tx.i1], tx.w), wy);
}

inline void Put(uint32_t* d, uint32_t c, const pixel::Tint& tint) {
  if (c == 0) return;
  if (!tint.white()) c = tint.Apply(c);
  *d = pixel::Over(c, *d);
}

// Rows and columns of a source rectangle as stored by a prepared texture.
struct SourceBox {
  int colLo, colHi;  // stored columns, relative to src.x0
  int rowLo, rowHi;  // stored rows as j (from the rectangle's bottom)
  bool empty() const { return colHi <= colLo || rowHi <= rowLo; }
};

SourceBox BoxOf(const PreparedTexture& tex, const IntRect& src) {
  // j counts up from src.y0; memory row = height - 1 - (src.y0 + j).
  const int h = tex.height();
  SourceBox b;
  b.colLo = std::max(tex.boxX0(), src.x0) - src.x0;
  b.colHi = std::min(tex.boxX1(), src.x1) - src.x0;
  b.rowLo = std::max(h - tex.boxRow1(), src.y0) - src.y0;
  b.rowHi = std::min(h - tex.boxRow0(), src.y1) - src.y0;
  return b;
}

}  // namespace

IntRect QuadBounds(const glm::mat3& m, float w, float h) {
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (glm::vec2 c : {glm::vec2(0, 0), glm::vec2(w, 0), glm::vec2(0, h), glm::vec2(w, h)}) {
    glm::vec2 p(m * glm::vec3(c, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return IntRect::FromRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

void BlitRuns(const PreparedTexture& tex, const IntRect& src, int dx, int dy, const IntRect& clip,
              const pixel::Tint& tint, const PixelTarget& target) {
  const int sw = src.x1 - src.x0, sh = src.y1 - src.y0;
  const IntRect dest = IntRect{dx, dy, dx + sw, dy + sh}.Intersect(clip);
  if (dest.empty()) return;
  const int txLo = src.x0 + (dest.x0 - dx), txHi = src.x0 + (dest.x1 - dx);
  const int shift = dx - src.x0 - target.area.x0;  // texture column -> element of the target row
  for (int y = dest.y0; y < dest.y1; ++y) {
    const int memRow = tex.height() - 1 - (src.y0 + (y - dy));
    if (!tex.HasRow(memRow)) continue;
    const uint32_t* srow = tex.BoxRow(memRow);
    uint32_t* drow = target.Row(y);
    for (const PixelRun& run : tex.Runs(memRow)) {
      if (run.x0 >= txHi) break;
      const int a = std::max(run.x0, txLo), b = std::min(run.x1, txHi);
      if (a < b) BlendRun(drow + (a + shift), srow + (a - tex.boxX0()), b - a, run.opaque, tint);
    }
  }
}

void SampleQuad(const PreparedTexture& tex, const IntRect& src, const glm::mat3& m, const IntRect& clip,
                const pixel::Tint& tint, const PixelTarget& target) {
  const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  if (std::fabs(det) < 1e-12f) return;
  const SourceBox sb = BoxOf(tex, src);
  if (sb.empty()) return;
  const glm::mat3 inv = glm::inverse(m);
  const int sw = src.x1 - src.x0, sh = src.y1 - src.y0;
  const float fw = float(sw), fh = float(sh);
  const IntRect box = QuadBounds(m, fw, fh).Intersect(clip);
  if (box.empty()) return;
  const int texH = tex.height();
  const int boxW = sb.colHi - sb.colLo;
  const std::vector<uint32_t> zeros(size_t(boxW), 0u);
  // Stored row j of the rectangle, or transparent pixels outside the stored box; element 0 is
  // stored column colLo.
  auto rowAt = [&](int j) -> const uint32_t* {
    const int memRow = texH - 1 - (src.y0 + j);
    if (j < sb.rowLo || j >= sb.rowHi) return zeros.data();
    return tex.BoxRow(memRow) + (src.x0 + sb.colLo - tex.boxX0());
  };
  // Narrowing to source positions whose taps can reach a stored texel skips nothing visible.
  const float visX0 = float(sb.colLo) - 0.5f, visX1 = float(sb.colHi) + 0.5f;
  const float visY0 = float(sb.rowLo) - 0.5f, visY1 = float(sb.rowHi) + 0.5f;

  if (std::fabs(inv[0][1]) < 1e-9f && std::fabs(inv[1][0]) < 1e-9f) {
    // Axis-aligned: the source column depends only on the screen column, so the horizontal
    // taps are worked out once for the quad.
    const float ax = inv[0][0], bx = inv[2][0], ay = inv[1][1], by = inv[2][1];
    std::vector<Tap> cols(size_t(box.x1 - box.x0));
    std::vector<uint8_t> inside(cols.size());
    for (int x = box.x0; x < box.x1; ++x) {
      const float s = ax * (float(x) + 0.5f) + bx;
      const bool in = s >= 0.0f && s < fw && s >= visX0 && s < visX1;
      inside[x - box.x0] = in;
      if (in) cols[x - box.x0] = TapAt(s, sw, sb.colLo, sb.colHi);
    }
    const int shift = -target.area.x0;
    const bool magnified = std::fabs(ax) < 0.75f;
    thread_local std::vector<uint32_t> mixed;
    for (int y = box.y0; y < box.y1; ++y) {
      const float s = ay * (float(y) + 0.5f) + by;
      if (s < 0.0f || s >= fh || s < visY0 || s >= visY1) continue;
      const float fy = std::clamp(s - 0.5f, 0.0f, fh - 1.0f);
      const int j0 = static_cast<int>(fy), j1 = std::min(j0 + 1, sh - 1);
      const auto wy = static_cast<uint32_t>((fy - float(j0)) * 256.0f);
      // Only the columns between the first and last visible texel of the two sampled rows.
      int tmin = src.x1, tmax = src.x0;
      for (int j : {j0, j1}) {
        for (const PixelRun& r : tex.Runs(texH - 1 - (src.y0 + j))) {
          if (r.x1 <= src.x0 || r.x0 >= src.x1) continue;
          tmin = std::min(tmin, std::max(r.x0, src.x0));
          tmax = std::max(tmax, std::min(r.x1, src.x1));
        }
      }
      if (tmin >= tmax) continue;
      float xa = float(box.x0) - 1.0f, xb = float(box.x1);
      const float base = ax * 0.5f + bx;
      if (!Narrow(base, ax, float(tmin - src.x0) - 0.5f, float(tmax - src.x0) + 0.5f, xa, xb)) continue;
      const int x0 = std::max(box.x0, static_cast<int>(std::floor(xa)));
      const int x1 = std::min(box.x1, static_cast<int>(std::ceil(xb)) + 1);
      const uint32_t* r0 = rowAt(j0);
      const uint32_t* r1 = rowAt(j1);
      uint32_t* drow = target.Row(y);
      if (wy != 0 && magnified) {
        // Enlarged: neighbouring pixels share texels, so the two rows are blended once per
        // texel and each pixel blends two of those.
        int lo = boxW, hi = -1;
        for (int x = x0; x < x1; ++x)
          if (inside[x - box.x0])
            lo = std::min(lo, cols[x - box.x0].i0), hi = std::max(hi, cols[x - box.x0].i1);
        if (hi < lo) continue;
        mixed.resize(size_t(hi - lo + 1));
        for (int i = lo; i <= hi; ++i) mixed[i - lo] = pixel::Lerp(r0[i], r1[i], wy);
        for (int x = x0; x < x1; ++x) {
          if (!inside[x - box.x0]) continue;
          const Tap& t = cols[x - box.x0];
          Put(drow + (x + shift), pixel::Lerp(mixed[t.i0 - lo], mixed[t.i1 - lo], t.w), tint);
        }
        continue;
      }
      for (int x = x0; x < x1; ++x) {
        if (!inside[x - box.x0]) continue;
        Put(drow + (x + shift), Bilinear(r0, r1, cols[x - box.x0], wy), tint);
      }
    }
    return;
  }

  // Rotated or sheared.
  const glm::vec2 step(inv[0]);  // change of the source position per screen pixel to the right
  for (int y = box.y0; y < box.y1; ++y) {
    // Source position of the centre of pixel X is base + X * step.
    const glm::vec2 base(inv * glm::vec3(0.5f, float(y) + 0.5f, 1.0f));
    float xa = float(box.x0) - 1.0f, xb = float(box.x1);
    if (!Narrow(base.x, step.x, std::max(0.0f, visX0), std::min(fw, visX1), xa, xb) ||
        !Narrow(base.y, step.y, std::max(0.0f, visY0), std::min(fh, visY1), xa, xb))
      continue;
    const int x0 = std::max(box.x0, static_cast<int>(std::floor(xa)));
    const int x1 = std::min(box.x1, static_cast<int>(std::ceil(xb)) + 1);
    uint32_t* drow = target.Row(y);
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 s = base + step * float(x);
      if (s.x < 0.0f || s.y < 0.0f || s.x >= fw || s.y >= fh) continue;
      const Tap tx = TapAt(s.x, sw, sb.colLo, sb.colHi);
      const float fy = std::clamp(s.y - 0.5f, 0.0f, fh - 1.0f);
      const int j0 = static_cast<int>(fy), j1 = std::min(j0 + 1, sh - 1);
      const auto wy = static_cast<uint32_t>((fy - float(j0)) * 256.0f);
      Put(drow + (x - target.area.x0), Bilinear(rowAt(j0), rowAt(j1), tx, wy), tint);
    }
  }
}

void FillRect(const IntRect& r, uint32_t c, const PixelTarget& target) {
  if (r.empty()) return;
  for (int y = r.y0; y < r.y1; ++y) {
    uint32_t* d = target.Row(y) + (r.x0 - target.area.x0);
    const int n = r.x1 - r.x0;
    if ((c >> 24) == 255) {
      std::fill(d, d + n, c);
    } else {
      for (int i = 0; i < n; ++i) d[i] = pixel::Over(c, d[i]);
    }
  }
}

}  // namespace eng
