// Art drawn well under its size: the half-size copies (alpha-weighted averages, the right texels
// paired, odd sizes), which copy a quad samples, and what the software device draws with them:
// thin lines stay whole under half size, in place, and nothing changes at half size or more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/MipChain.hpp"
#include "engine/render/PixelOps.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"

namespace {

using eng::Color32;

glm::mat3 ScaleAt(float sx, float sy, float x = 0, float y = 0) {
  return glm::mat3(glm::vec3(sx, 0, 0), glm::vec3(0, sy, 0), glm::vec3(x, y, 1));
}

// A picture with the given straight colours, rows listed from the top.
std::shared_ptr<eng::Texture> Picture(const std::vector<std::vector<Color32>>& rowsFromTop) {
  const int h = int(rowsFromTop.size()), w = int(rowsFromTop[0].size());
  auto t = eng::Texture::Create(w, h);
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) t->SetPixel(x, h - 1 - r, rowsFromTop[size_t(r)][size_t(x)]);
  t->Apply();
  return t;
}

// Texel (x, y from the bottom) of a prepared copy, straight alpha.
Color32 TexelOf(const eng::PreparedTexture& p, int x, int y) {
  const int row = p.height() - 1 - y;
  if (x < p.boxX0() || x >= p.boxX1() || !p.HasRow(row)) return {0, 0, 0, 0};
  return eng::pixel::Unpremultiply(p.BoxRow(row)[x - p.boxX0()]);
}

TEST(MipChain, HalfSizeAveragesByAlphaPairsRowsFromTheBottomAndKeepsOddEdges) {
  const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, none{0, 0, 0, 0}, halfWhite{255, 255, 255, 128};
  struct Case {
    const char* what;
    std::vector<std::vector<Color32>> rows;  // from the top
    int width, height;
    std::vector<std::pair<glm::ivec2, Color32>> texels;  // of the half-size copy, y from the bottom
  };
  const std::vector<Case> cases = {
      // One red texel among transparent ones: a quarter of its cover, still pure red (no dark fringe).
      {"alpha-weighted", {{red, none}, {none, none}}, 1, 1, {{{0, 0}, {255, 0, 0, 64}}}},
      {"colours mixed", {{red, blue}, {red, blue}}, 1, 1, {{{0, 0}, {128, 0, 128, 255}}}},
      {"translucent kept", {{halfWhite, halfWhite}, {halfWhite, halfWhite}}, 1, 1, {{{0, 0}, halfWhite}}},
      // Three rows: the bottom two make the lower texel, the top one alone the upper one.
      {"odd height", {{blue}, {red}, {red}}, 1, 2, {{{0, 0}, red}, {{0, 1}, blue}}},
      // Three columns: the last alone, opaque, not faded by a texel that is not there.
      {"odd width", {{red, red, blue}}, 2, 1, {{{0, 0}, red}, {{1, 0}, blue}}},
  };
  for (const Case& c : cases) {
    auto t = Picture(c.rows);
    const eng::PreparedTexture full(*t);
    const auto half = eng::HalfSize(full);
    ASSERT_EQ(half->width(), c.width) << c.what;
    ASSERT_EQ(half->height(), c.height) << c.what;
    EXPECT_EQ(half->version(), t->version()) << c.what;
    for (const auto& [at, want] : c.texels) {
      const Color32 got = TexelOf(*half, at.x, at.y);
      EXPECT_NEAR(got.r, want.r, 2) << c.what;
      EXPECT_NEAR(got.g, want.g, 2) << c.what;
      EXPECT_NEAR(got.b, want.b, 2) << c.what;
      EXPECT_NEAR(got.a, want.a, 1) << c.what;
    }
  }
}

TEST(MipChain, TheLevelLeavesAScaleBetweenHalfAndWhole) {
  const float kQuarterTurn = 0.70710678f;
  struct Case {
    glm::mat3 m;
    int maxLevel, level;
  };
  for (const Case& c :
       {Case{ScaleAt(1, 1), 15, 0}, Case{ScaleAt(0.5f, 0.5f), 15, 0}, Case{ScaleAt(0.49f, 0.49f), 15, 1},
        Case{ScaleAt(0.375f, 0.375f), 15, 1}, Case{ScaleAt(0.25f, 0.25f), 15, 2},
        Case{ScaleAt(0.1f, 0.1f), 15, 3}, Case{ScaleAt(-0.3f, 0.3f), 15, 1},  // mirrored
        Case{ScaleAt(0.3f, 0.8f), 15, 0},                                     // the larger scale decides
        Case{ScaleAt(0.01f, 0.01f), 2, 2},  // no level past the picture's last
        Case{glm::mat3(glm::vec3(0.3f * kQuarterTurn, 0.3f * kQuarterTurn, 0),
                       glm::vec3(-0.3f * kQuarterTurn, 0.3f * kQuarterTurn, 0), glm::vec3(0, 0, 1)),
             15, 1}}) {  // turned by 45 degrees
    EXPECT_EQ(eng::MipLevelFor(c.m, c.maxLevel), c.level) << c.m[0][0] << " " << c.m[1][1];
  }
  EXPECT_EQ(eng::MipLevels(1080, 1920), 11);
  EXPECT_EQ(eng::MipLevels(1, 1), 0);
}

// Vertical lines one texel wide, every fourth column: what breaks up when drawn small.
std::shared_ptr<eng::Texture> Lines(int w, int h) {
  auto t = eng::Texture::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel(x, y, x % 4 == 1 ? Color32{20, 20, 20, 255} : Color32{0, 0, 0, 0});
  t->Apply();
  return t;
}

// The alpha of each column of row `y` of the device's frame, between columns x0 and x1.
std::vector<int> AlphaAlong(const eng::SoftwareDrawDevice& dev, int y, int x0, int x1) {
  std::vector<int> out;
  const auto& px = dev.pixels();
  for (int x = x0; x < x1; ++x)
    out.push_back(int(px[size_t(dev.height() - 1 - y) * size_t(dev.width()) + size_t(x)] >> 24));
  return out;
}

TEST(MipChainDrawing, ThinLinesDrawnSmallKeepAnEvenCoverInTheirPlace) {
  auto lines = Lines(256, 64);
  for (float scale : {0.375f, 0.25f, 0.15f}) {
    for (bool mipmaps : {true, false}) {
      eng::SoftwareDrawDevice dev(128, 32);
      dev.SetMipmaps(mipmaps);
      dev.BeginFrame(128, 32, eng::Color{0, 0, 0, 0});
      dev.DrawQuad({lines.get(), {0, 0, 256, 64}, ScaleAt(scale, scale, 8, 4)});
      dev.EndFrame();
      const int x1 = 8 + int(256 * scale) - 2;  // inside the quad, off its edge pixels
      const std::vector<int> a = AlphaAlong(dev, 10, 9, x1);
      const auto [lo, hi] = std::minmax_element(a.begin(), a.end());
      // A quarter of each pixel is line: every column shows some of it, a quarter on average,
      // none of it a whole line.
      double mean = 0;
      for (int v : a) mean += v;
      mean /= double(a.size());
      const bool even = *lo > 0 && *hi <= 160 && std::abs(mean - 64.0) <= 16.0;
      EXPECT_EQ(even, mipmaps) << "scale " << scale << (mipmaps ? "" : " without the copies") << ": alpha "
                               << *lo << " to " << *hi << ", " << mean << " on average";
      // Nothing is drawn outside the quad's own pixels.
      EXPECT_EQ(AlphaAlong(dev, 10, 0, 8), std::vector<int>(8, 0)) << scale;
      const int right = 8 + int(std::ceil(256 * scale));
      EXPECT_EQ(AlphaAlong(dev, 10, right + 1, 128), std::vector<int>(size_t(128 - right - 1), 0)) << scale;
      EXPECT_EQ(AlphaAlong(dev, 4 + int(std::ceil(64 * scale)) + 1, 0, 128), std::vector<int>(128, 0))
          << scale;
    }
  }
}

// At half size or more the copies are never used: the frame is the plain path's, word for word,
// scaled quads drawn from the cache of resampled quads in the later frames included; under half
// size the cached frames are those of the first frame too.
TEST(MipChainDrawing, FramesAtHalfSizeOrMoreAreUnchangedAndCachedFramesMatch) {
  auto lines = Lines(96, 40);
  for (float scale : {1.0f, 0.75f, 0.5f, 0.3f}) {
    std::vector<std::vector<uint32_t>> frames[2];
    for (bool mipmaps : {false, true}) {
      eng::SoftwareDrawDevice dev(80, 40);
      dev.SetMipmaps(mipmaps);
      dev.SetChangedOnly(false);
      for (int f = 0; f < 3; ++f) {
        dev.BeginFrame(80, 40, eng::Color{0.2f, 0.3f, 0.4f, 1});
        dev.DrawQuad({lines.get(), {0, 0, 96, 40}, ScaleAt(scale, scale, 3.25f, 2.5f)});
        dev.EndFrame();
        frames[mipmaps].push_back(dev.pixels());
      }
    }
    for (int m = 0; m < 2; ++m)
      for (int f = 1; f < 3; ++f)
        EXPECT_TRUE(frames[m][size_t(f)] == frames[m][0]) << scale << " frame " << f;
    if (scale >= 0.5f) {
      EXPECT_TRUE(frames[0][0] == frames[1][0]) << "changed at scale " << scale;
    }
  }
}

TEST(MipChainDrawing, TheCopiesAreKeptWithTheArtAndCostAThirdMore) {
  auto art = eng::Texture::Create(512, 512);  // opaque: its copies are all pixels, no runs to speak of
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) art->SetPixel(x, y, {uint8_t(x / 2), uint8_t(y / 2), 90, 255});
  art->Apply();
  eng::SoftwareDrawDevice dev(256, 256);
  auto draw = [&](float scale) {
    dev.BeginFrame(256, 256, eng::Color{0, 0, 0, 0});
    dev.DrawQuad({art.get(), {0, 0, 512, 512}, ScaleAt(scale, scale)});
    dev.EndFrame();
  };
  draw(0.5f);
  const size_t whole = dev.cachedBytes();
  draw(0.05f);  // down to level 4
  const size_t withLevels = dev.cachedBytes();
  EXPECT_GT(withLevels, whole);
  EXPECT_LE(double(withLevels), double(whole) * 1.34 + 64 * 1024) << "more than a third more";
}

}  // namespace
