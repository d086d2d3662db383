#include "engine/assets/Texture.hpp"

#include <gtest/gtest.h>

#include "tests/engine/assets/TestPictures.hpp"

namespace {

using eng::Color32;
using eng::Texture;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kClear{0, 0, 0, 0};

TEST(Texture, NewTextureIsTransparentAndSized) {
  auto t = Texture::Create(3, 2);
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  ASSERT_EQ(t->Pixels().size(), 6u);
  for (Color32 c : t->Pixels()) EXPECT_EQ(c, kClear);
  EXPECT_TRUE(Texture::Create(0, 5)->empty());
  EXPECT_EQ(Texture::Create(-2, 5)->width(), 0);
}

TEST(Texture, YCountsFromTheBottomRowWhileMemoryStartsAtTheTop) {
  Texture t(4, 3);
  t.SetPixel(1, 0, kRed);                     // bottom row
  t.SetPixel(2, 2, Color32{0, 0, 255, 128});  // top row
  EXPECT_EQ(t.Row(2)[1], kRed);               // memory row 2 is the bottom one
  EXPECT_EQ(t.Row(0)[2], (Color32{0, 0, 255, 128}));
  EXPECT_EQ(t.GetPixel(1, 0), kRed);
  EXPECT_EQ(t.Bytes()[(2 * 4 + 1) * 4 + 0], 255);  // R of (1, 0) in the byte view
  EXPECT_EQ(t.RowBytes(), 16u);
}

TEST(Texture, OutOfRangeReadsClearAndWritesNothing) {
  auto t = assets_test::MakePattern(5, 4);
  const Texture before = *t;
  const struct { int x, y; } outside[] = {{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {5, 4}, {-100, 1000}};
  for (auto p : outside) {
    EXPECT_EQ(t->GetPixel(p.x, p.y), kClear) << p.x << "," << p.y;
    t->SetPixel(p.x, p.y, kRed);
  }
  EXPECT_TRUE(assets_test::SamePixels(*t, before));
}

TEST(Texture, ApplyAndReplaceMoveTheVersionOnAndVersionsAreUniqueAcrossTextures) {
  Texture a(2, 2);
  Texture b(2, 2);
  EXPECT_NE(a.version(), b.version());
  const uint64_t v0 = a.version();
  a.SetPixel(0, 0, kRed);
  EXPECT_EQ(a.version(), v0) << "SetPixel alone must not invalidate renderer copies";
  a.Apply();
  const uint64_t v1 = a.version();
  EXPECT_GT(v1, v0);
  a.Apply();
  EXPECT_GT(a.version(), v1);

  const uint64_t v2 = a.version();
  EXPECT_FALSE(a.Replace(3, 3, std::vector<Color32>(8)));  // 8 pixels cannot be 3x3
  EXPECT_EQ(a.version(), v2);
  EXPECT_EQ(a.width(), 2);
  EXPECT_TRUE(a.Replace(3, 1, std::vector<Color32>(3, kRed)));
  EXPECT_GT(a.version(), v2);
  EXPECT_EQ(a.width(), 3);
  EXPECT_EQ(a.GetPixel(2, 0), kRed);

  // A copy is a new picture to renderers: same pixels and name, another version.
  a.name = "shot";
  const Texture copy = a;
  EXPECT_TRUE(assets_test::SamePixels(copy, a));
  EXPECT_EQ(copy.name, "shot");
  EXPECT_NE(copy.version(), a.version());
  Texture moved = std::move(a);
  EXPECT_EQ(moved.GetPixel(2, 0), kRed);
  EXPECT_NE(moved.version(), copy.version());
  EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): moved-from is defined as empty
  EXPECT_EQ(a.width(), 0);
}

TEST(Texture, CopyBlockCopiesBottomUpAndClipsAtBothTextures) {
  auto src = assets_test::MakePattern(6, 5);
  struct Case {
    int sx, sy, w, h, dx, dy;
  };
  const Case cases[] = {
      {0, 0, 6, 5, 0, 0},    // whole picture
      {2, 1, 3, 2, 1, 3},    // inner block
      {-2, -1, 4, 4, 0, 0},  // starts left of and below the source
      {4, 3, 5, 5, 2, 2},    // runs past the source's right and top
      {0, 0, 6, 5, -3, 2},   // runs past the destination's left and top
  };
  for (const Case& c : cases) {
    Texture dst(5, 6);
    dst.CopyBlock(*src, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
    // Expected: every destination pixel whose source lies inside both the block and the source.
    for (int y = 0; y < dst.height(); ++y) {
      for (int x = 0; x < dst.width(); ++x) {
        const int fx = x - c.dx + c.sx, fy = y - c.dy + c.sy;
        const bool inBlock = x >= c.dx && y >= c.dy && x < c.dx + c.w && y < c.dy + c.h;
        const Color32 want = inBlock ? src->GetPixel(fx, fy) : kClear;
        ASSERT_EQ(dst.GetPixel(x, y), want) << "case " << (&c - cases) << " at " << x << "," << y;
      }
    }
  }
}

TEST(Texture, CopyBlockWithinOneTextureReadsTheOriginalPixels) {
  auto t = assets_test::MakePattern(4, 4);
  const Texture before = *t;
  t->CopyBlock(*t, 0, 0, 4, 3, 0, 1);  // shift everything up one row
  for (int y = 1; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) ASSERT_EQ(t->GetPixel(x, y), before.GetPixel(x, y - 1));
  }
}

}  // namespace
