/*
 * Holds the fast raster loops to plain one-pixel-at-a-time versions, word for word and with no
 * tolerance. The four-pixel operations are compared with their single-pixel forms first, then
 * scaled sampling and unscaled run blitting are compared with simple loops over the same art. Both
 * sides start from a copy of the same random background, because blending reads what is already
 * there. The generators have fixed seeds, so a failing case comes back on each run.
 */
#include "engine/render/QuadRaster.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "engine/render/PixelVec.hpp"

namespace {

using namespace eng;

// A random premultiplied word: opaque, translucent or (now and then) fully transparent.
uint32_t RandomWord(std::mt19937& rng) {
  // A quarter of the words are opaque and a fifth of the rest, 15 in 100, are forced to be
  // transparent. The remainder take any alpha from 0 to 255.
  const uint32_t a = rng() % 4 == 0 ? 255 : rng() % 5 == 0 ? 0 : rng() % 256;
  // In a premultiplied word no channel may exceed alpha, hence the range 0 to a. At alpha 0 the
  // whole word is zero, which the loops below take as nothing to draw.
  auto ch = [&] { return a == 0 ? 0u : rng() % (a + 1); };
  return pixel::Pack(ch(), ch(), ch(), a);
}

TEST(PixelVec, FourPixelsAtOnceGiveTheWordsOfOneAtATime) {
  std::mt19937 rng(7);
  for (int round = 0; round < 20000; ++round) {
    uint32_t a[4], b[4], d[4];
    uint64_t w[4];
    uint32_t wv[4];
    for (int i = 0; i < 4; ++i) {
      a[i] = RandomWord(rng), b[i] = RandomWord(rng), d[i] = RandomWord(rng);
      // 257 values, so that the weights take in both ends, 0 and 256.
      wv[i] = rng() % 257;
      w[i] = pixel::Spread(wv[i]);
    }
    const uint32_t f = rng() % 256;
    const pixel::Px4 lerp = pixel::Narrow(
        pixel::Lerp4(pixel::Widen(pixel::Load4(a)), pixel::Widen(pixel::Load4(b)), pixel::LoadWeights(w)));
    const pixel::Px4 over =
        pixel::Narrow(pixel::Over4(pixel::Widen(pixel::Load4(a)), pixel::Widen(pixel::Load4(d))));
    const pixel::Px4 scaled = pixel::Narrow(pixel::Scale4(pixel::Widen(pixel::Load4(a)), f));
    // Each lane must equal the single-pixel result exactly: the loops may handle a pixel in a
    // group of four or alone, and the picture must not depend on which.
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(lerp[i], pixel::Lerp(a[i], b[i], wv[i])) << "lerp, round " << round;
      ASSERT_EQ(over[i], pixel::Over(a[i], d[i])) << "over, round " << round;
      ASSERT_EQ(scaled[i], pixel::Scale(a[i], f)) << "scale, round " << round;
    }
  }
}

// A texture of random words inside a box with transparent margins and holes, so that the
// prepared copy keeps a box and runs of every kind.
struct Art {
  // Declared before words, whose size is worked out from them in the constructor; members are set
  // in this order.
  int w, h;
  std::vector<uint32_t> words;  // memory rows, top first
  std::shared_ptr<PreparedTexture> prepared;

  Art(int width, int height, std::mt19937& rng) : w(width), h(height), words(size_t(w) * size_t(h), 0u) {
    // Leaves a transparent margin on each side. For 83 x 61 the filled box is columns 11 to 62 and
    // memory rows 10 to 48. Inside it, blocks 3 wide and 4 high are left out wherever their
    // diagonal number divides by 5, which breaks the rows into separate runs.
    for (int row = h / 6; row < h - h / 5; ++row)
      for (int x = w / 7; x < w - w / 4; ++x)
        if ((x / 3 + row / 4) % 5 != 0) words[size_t(row) * size_t(w) + size_t(x)] = RandomWord(rng);
    prepared = std::make_shared<PreparedTexture>(w, h, words);
  }
  // Column i, row j from the bottom of the source rectangle `src`.
  uint32_t At(const IntRect& src, int i, int j) const {
    // Turns a row counted from the bottom into a memory row: with h 61 and src.y0 2, row j = 0 is
    // memory row 58.
    return words[size_t(h - 1 - (src.y0 + j)) * size_t(w) + size_t(src.x0 + i)];
  }
};

// Bilinear sampling at every pixel centre, one pixel at a time, straight from the words: what
// the raster loops must draw with their boxes, runs, shared taps and four-pixel steps.
void ReferenceSample(const Art& art, const IntRect& src, const glm::mat3& m, const IntRect& clip,
                     const pixel::Tint& tint, const PixelTarget& target) {
  // Takes target pixels back into the source rectangle. Just the scale and shift entries are used
  // below, so the matrix must not rotate or shear.
  const glm::mat3 inv = glm::inverse(m);
  const int sw = src.x1 - src.x0, sh = src.y1 - src.y0;
  // Finds the two neighbouring texels and the weight of the second. Texel centres lie at halves,
  // so s = 2.75 gives f = 2.25: texels 2 and 3 with weight 64 of 256. The clamp and the min keep
  // both inside the source rectangle, so its edge texels are repeated and nothing beside it leaks
  // in.
  auto tap = [](float s, int n, int& i0, int& i1, uint32_t& w) {
    const float f = std::clamp(s - 0.5f, 0.0f, float(n) - 1.0f);
    i0 = int(f), i1 = std::min(i0 + 1, n - 1);
    w = uint32_t((f - float(i0)) * 256.0f);
  };
  for (int y = clip.y0; y < clip.y1; ++y)
    for (int x = clip.x0; x < clip.x1; ++x) {
      const float sx = inv[0][0] * (float(x) + 0.5f) + inv[2][0];
      const float sy = inv[1][1] * (float(y) + 0.5f) + inv[2][1];
      // The quad owns the pixels whose centre falls inside the source rectangle, with the far
      // edges left out.
      if (sx < 0 || sy < 0 || sx >= float(sw) || sy >= float(sh)) continue;
      int i0, i1, j0, j1;
      uint32_t wx, wy;
      tap(sx, sw, i0, i1, wx);
      tap(sy, sh, j0, j1, wy);
      // Rows first, then columns.
      uint32_t c = pixel::Lerp(pixel::Lerp(art.At(src, i0, j0), art.At(src, i0, j1), wy),
                               pixel::Lerp(art.At(src, i1, j0), art.At(src, i1, j1), wy), wx);
      if (c == 0) continue;
      if (!tint.white()) c = tint.Apply(c);
      // Row(y) points at the pixel of column area.x0, so x has to be counted from there.
      uint32_t* d = target.Row(y) + (x - target.area.x0);
      *d = pixel::Over(c, *d);
    }
}

struct SampleCase {
  const char* name;
  float sx, sy;  // scale of the quad on each axis (negative: mirrored)
  Color tint;
};

class SampleQuadTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleQuadTest, DrawsWhatSamplingEveryPixelOnItsOwnDraws) {
  const SampleCase& c = GetParam();
  std::mt19937 rng(11);
  const Art art(83, 61, rng);
  // Smaller than the art on all four sides, so that offsets into the source are tested as well: 76
  // x 56 texels.
  const IntRect src{3, 2, 79, 58};
  const IntRect area{0, 0, 203, 151};
  std::vector<uint32_t> background(size_t(area.x1) * size_t(area.y1));
  for (uint32_t& p : background) p = RandomWord(rng);
  glm::mat3 m(1.0f);
  m[0][0] = c.sx, m[1][1] = c.sy;
  // A mirrored quad grows to the left from its origin, so it starts at 180.3 and ends near 51,
  // inside the target. The fractions keep pixel centres off the texel grid.
  m[2][0] = c.sx < 0 ? 180.3f : 9.37f, m[2][1] = 5.61f;
  const pixel::Tint tint = pixel::Tint::From(c.tint);
  // First the whole target, which the most enlarged quad overruns, then a box that cuts into the
  // quads, so that the loops have to start and stop partway through the art.
  for (const IntRect clip : {area, IntRect{21, 17, 130, 97}}) {
    std::vector<uint32_t> want = background, got = background;
    ReferenceSample(art, src, m, clip, tint, PixelTarget{want.data(), area});
    SampleQuad(*art.prepared, src, m, clip, tint, PixelTarget{got.data(), area});
    size_t differing = 0, first = 0;
    // Walks backwards so that first ends up as the lowest differing index, which the message turns
    // into a row and a column.
    for (size_t i = want.size(); i-- > 0;)
      if (want[i] != got[i]) ++differing, first = i;
    EXPECT_EQ(differing, 0u) << "clip " << clip.x0 << "," << clip.y0 << " " << clip.x1 << "," << clip.y1
                             << ", first at memory row " << first / size_t(area.x1) << " column "
                             << first % size_t(area.x1);
  }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Scales, SampleQuadTest,
                         ::testing::Values(SampleCase{"enlarged3x", 3.1f, 2.7f, Color::White()},
                                           SampleCase{"enlarged", 1.37f, 1.21f, Color::White()},
                                           SampleCase{"shrunk", 0.88f, 0.88f, Color::White()},
                                           SampleCase{"halved", 0.5f, 0.43f, Color::White()},
                                           SampleCase{"shrunkFar", 0.23f, 0.31f, Color::White()},
                                           SampleCase{"mirrored", -1.7f, 1.4f, Color::White()},
                                           SampleCase{"faded", 2.3f, 2.3f, Color{1, 1, 1, 0.45f}},
                                           SampleCase{"tinted", 0.88f, 1.6f, Color{1, 0.5f, 0.25f, 0.8f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlitRunsTest, TranslucentRunsBlendAsOnePixelAtATime) {
  std::mt19937 rng(5);
  const Art art(45, 30, rng);
  const IntRect area{0, 0, 64, 48}, src{0, 0, 45, 30};
  std::vector<uint32_t> background(size_t(area.x1) * size_t(area.y1));
  for (uint32_t& p : background) p = RandomWord(rng);
  // Nothing to tint, alpha alone and colour alone.
  for (const Color tint : {Color::White(), Color{1, 1, 1, 0.6f}, Color{0.3f, 1, 0.7f, 1}}) {
    const pixel::Tint t = pixel::Tint::From(tint);
    std::vector<uint32_t> want = background, got = background;
    const PixelTarget wantTarget{want.data(), area};
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 45; ++x) {
        uint32_t c = art.At(src, x, y);
        if (c == 0) continue;
        uint32_t* d = wantTarget.Row(y + 7) + (x + 5);
        *d = pixel::Over(t.white() ? c : t.Apply(c), *d);
      }
    // At (5, 7) the 45 x 30 art fits whole in the target, so no clipping is involved. The
    // comparison covers the full target and would also show a pixel written outside the art.
    BlitRuns(*art.prepared, src, 5, 7, area, t, PixelTarget{got.data(), area});
    EXPECT_EQ(want, got) << "tint alpha " << tint.a;
  }
}

}  // namespace
