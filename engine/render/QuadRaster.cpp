#include "engine/render/QuadRaster.hpp"

#include "engine/render/PixelVec.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {

namespace {

// Draws the run [s, s + n) onto d with the given tint.
inline void BlendRun(uint32_t* d, const uint32_t* s, int n, bool opaque, const pixel::Tint& tint) {
  if (tint.white() && opaque) {
    std::memcpy(d, s, size_t(n) * sizeof(uint32_t));
    return;
  }
  int i = 0;
  if (tint.grey())
    for (; i + 4 <= n; i += 4) pixel::OverInto4(d + i, pixel::Widen(pixel::Load4(s + i)), tint);
  for (; i < n; ++i) d[i] = pixel::Over(tint.white() ? s[i] : tint.Apply(s[i]), d[i]);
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

// The rows are blended first, then the columns, in every loop: the order decides the rounding.
inline uint32_t Bilinear(const uint32_t* r0, const uint32_t* r1, const Tap& tx, uint32_t wy) {
  if (wy == 0) return pixel::Lerp(r0[tx.i0], r0[tx.i1], tx.w);
  return pixel::Lerp(pixel::Lerp(r0[tx.i0], r1[tx.i0], wy), pixel::Lerp(r0[tx.i1], r1[tx.i1], wy), tx.w);
}

inline void Put(uint32_t* d, uint32_t c, const pixel::Tint& tint) {
  if (c == 0) return;
  if (!tint.white()) c = tint.Apply(c);
  *d = pixel::Over(c, *d);
}

// The words row[t[k].*index] of four neighbouring taps.
inline pixel::Px4 Gather(const uint32_t* row, const Tap* t, int Tap::*index) {
  return pixel::Px4{row[t[0].*index], row[t[1].*index], row[t[2].*index], row[t[3].*index]};
}

// out[i] = Lerp(r0[i], r1[i], w) for i < n.
inline void LerpRows(const uint32_t* r0, const uint32_t* r1, int n, uint32_t w, uint32_t* out) {
  const pixel::Wide4 wv = pixel::Fill4(uint16_t(w));
  int i = 0;
  for (; i + 4 <= n; i += 4)
    pixel::Store4(out + i, pixel::Narrow(pixel::Lerp4(pixel::Widen(pixel::Load4(r0 + i)),
                                                      pixel::Widen(pixel::Load4(r1 + i)), wv)));
  for (; i < n; ++i) out[i] = pixel::Lerp(r0[i], r1[i], w);
}

// True when all four words are 0.
inline bool AllZero(pixel::Px4 v) {
  return (v[0] | v[1] | v[2] | v[3]) == 0;
}

// Draws the pixels [x0, x1) of a row: sample4(x, out) samples x .. x + 3 into out (false when
// all four are transparent), sample1(x) one pixel. Tints other than grey are drawn a pixel at a
// time.
template <class Sample4, class Sample1>
inline void DrawSpan(uint32_t* drow, int x0, int x1, const pixel::Tint& tint, Sample4&& sample4,
                     Sample1&& sample1) {
  int x = x0;
  if (tint.grey()) {
    pixel::Wide4 c;
    for (; x + 4 <= x1; x += 4)
      if (sample4(x, c)) pixel::OverInto4(drow + x, c, tint);
  }
  for (; x < x1; ++x) Put(drow + x, sample1(x), tint);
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
    // taps are worked out once for the quad. The columns whose centres map inside the source
    // form one run [inLo, inHi), the source position being affine in the column.
    const float ax = inv[0][0], bx = inv[2][0], ay = inv[1][1], by = inv[2][1];
    thread_local std::vector<Tap> cols;
    thread_local std::vector<uint64_t> weights;
    cols.resize(size_t(box.x1 - box.x0));
    weights.resize(cols.size());
    int inLo = box.x1, inHi = box.x0;
    for (int x = box.x0; x < box.x1; ++x) {
      const float s = ax * (float(x) + 0.5f) + bx;
      if (!(s >= 0.0f && s < fw && s >= visX0 && s < visX1)) continue;
      const Tap t = TapAt(s, sw, sb.colLo, sb.colHi);
      cols[x - box.x0] = t;
      weights[x - box.x0] = pixel::Spread(t.w);
      inLo = std::min(inLo, x), inHi = std::max(inHi, x + 1);
    }
    if (inLo >= inHi) return;
    // Few texels per pixel: the two sampled rows are blended once per texel and each pixel
    // blends two of those; many: each pixel blends its four texels.
    const bool mixRows = std::fabs(ax) < 2.0f;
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
      const int x0 = std::max(inLo, static_cast<int>(std::floor(xa)));
      const int x1 = std::min(inHi, static_cast<int>(std::ceil(xb)) + 1);
      if (x0 >= x1) continue;
      const uint32_t* r0 = rowAt(j0);
      const uint32_t* r1 = rowAt(j1);
      uint32_t* drow = target.Row(y) - target.area.x0;  // indexed by screen column
      const Tap* tap = cols.data() - box.x0;
      const uint64_t* w = weights.data() - box.x0;
      if (wy == 0 || mixRows) {
        const uint32_t* m = r0;  // the blended row, indexed by stored column
        if (wy != 0) {
          // Taps move one way along the row, so its ends hold the extreme texels.
          const int lo = std::min(tap[x0].i0, tap[x1 - 1].i0), hi = std::max(tap[x0].i1, tap[x1 - 1].i1);
          mixed.resize(size_t(hi - lo + 1));
          LerpRows(r0 + lo, r1 + lo, hi - lo + 1, wy, mixed.data());
          m = mixed.data() - lo;
        }
        DrawSpan(
            drow, x0, x1, tint,
            [&](int x, pixel::Wide4& out) {
              const pixel::Px4 a = Gather(m, tap + x, &Tap::i0), b = Gather(m, tap + x, &Tap::i1);
              if (AllZero(a | b)) return false;
              out = pixel::Lerp4(pixel::Widen(a), pixel::Widen(b), pixel::LoadWeights(w + x));
              return true;
            },
            [&](int x) { return pixel::Lerp(m[tap[x].i0], m[tap[x].i1], tap[x].w); });
        continue;
      }
      const pixel::Wide4 wv = pixel::Fill4(uint16_t(wy));
      DrawSpan(
          drow, x0, x1, tint,
          [&](int x, pixel::Wide4& out) {
            const pixel::Px4 a = Gather(r0, tap + x, &Tap::i0), b = Gather(r0, tap + x, &Tap::i1);
            const pixel::Px4 c = Gather(r1, tap + x, &Tap::i0), d = Gather(r1, tap + x, &Tap::i1);
            if (AllZero(a | b | c | d)) return false;
            const pixel::Wide4 wx = pixel::LoadWeights(w + x);
            out = pixel::Lerp4(pixel::Lerp4(pixel::Widen(a), pixel::Widen(c), wv),
                               pixel::Lerp4(pixel::Widen(b), pixel::Widen(d), wv), wx);
            return true;
          },
          [&](int x) { return Bilinear(r0, r1, tap[x], wy); });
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
