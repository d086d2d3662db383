// Textures decoded on demand from a source: decoded once on first use (from any thread),
// released and decoded again to the same pixels in the same block with the same version, never
// released once edited, and transparent with one warning when the source cannot be decoded.
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/Texture.hpp"
#include "engine/core/Log.hpp"
#include "tests/engine/assets/TestPictures.hpp"

namespace {

using eng::Color32;
using eng::Texture;
using Sourced = assets_test::SourcedTexture;

// Copies the pixels out, so the result can still be compared after the texture releases its own.
// Reading them decodes a sourced texture that holds none at the time, which the tests use to
// trigger a decode.
std::vector<Color32> PixelsOf(const Texture& t) {
  return {t.Pixels().begin(), t.Pixels().end()};
}

// A mostly transparent w x h picture: a patterned block at (bx, by) (y from the bottom).
std::shared_ptr<Texture> Sparse(int w, int h, int bx, int by, int bw, int bh) {
  auto t = Texture::Create(w, h);
  t->CopyBlock(*assets_test::MakePattern(bw, bh), 0, 0, bw, bh, bx, by);
  for (int y = by; y < by + bh; ++y)
    for (int x = bx; x < bx + bw; ++x) {
      // The pattern's alpha can come out as 0, and a clear pixel on the block's edge could change
      // the visible block that cropping finds; raising it to at least 1 pins the block to bw x bh.
      Color32 c = t->GetPixel(x, y);
      c.a = std::max<uint8_t>(c.a, 1);  // every pixel of the block visible
      t->SetPixel(x, y, c);
    }
  return t;
}

Sourced FromPicture(const Texture& picture, bool crop) {
  return assets_test::Sourced(picture, crop);
}

TEST(TextureSource, SizeIsKnownAtOnceAndPixelsAreDecodedOnceWhenFirstRead) {
  auto picture = assets_test::MakePattern(9, 7);
  auto [source, t] = FromPicture(*picture, false);
  EXPECT_EQ(t->fullWidth(), 9);
  EXPECT_EQ(t->fullHeight(), 7);
  EXPECT_FALSE(t->empty());
  EXPECT_FALSE(t->resident());
  EXPECT_EQ(source->decodes, 0) << "nothing decoded before the pixels are read";
  EXPECT_EQ(t->GetPixel(3, 2), picture->GetPixel(3, 2));
  EXPECT_TRUE(t->resident());
  EXPECT_TRUE(assets_test::SamePixels(*t, *picture));
  EXPECT_EQ(source->decodes, 1);
}

TEST(TextureSource, ManyThreadsReadingAtOnceDecodeOnce) {
  auto picture = assets_test::MakePattern(64, 64);
  auto [source, t] = FromPicture(*picture, false);
  std::vector<std::thread> readers;
  std::atomic<int> wrong{0};
  for (int i = 0; i < 8; ++i)
    readers.emplace_back([&, i] {
      // Each thread reads its own pixel on the diagonal, (0, 63) to (7, 56), so the first reads
      // compete for the one decode. Mismatches are only counted here and checked after the joins.
      if (!(t->GetPixel(i, 63 - i) == picture->GetPixel(i, 63 - i))) ++wrong;
    });
  for (auto& r : readers) r.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(source->decodes, 1);
}

TEST(TextureSource, ReleasedPixelsComeBackTheSameInTheSameBlockWithTheSameVersion) {
  for (bool crop : {false, true}) {
    auto picture = Sparse(40, 30, 11, 5, 9, 6);
    auto [source, t] = FromPicture(*picture, crop);
    // This read brings the first decode. The size and offsets are taken after it, when the cropped
    // block is known.
    const std::vector<Color32> first = PixelsOf(*t);
    const int w = t->width(), h = t->height(), ox = t->offsetX(), oy = t->offsetY();
    const uint64_t version = t->version();
    if (crop) {
      // The block starts at (11, 5) and is 9 wide, so with the margin it starts at (10, 4) and is
      // 11 wide.
      EXPECT_EQ(w, 9 + 2) << "the visible block and a one-pixel margin";
      EXPECT_EQ(ox, 10);
      EXPECT_EQ(oy, 4);
      EXPECT_EQ(t->GetPixel(1, 1), picture->GetPixel(11, 5)) << "block pixel (1, 1) is picture pixel (11, 5)";
    }
    EXPECT_TRUE(t->Release());
    EXPECT_FALSE(t->resident());
    EXPECT_EQ(t->residentBytes(), 0u);
    EXPECT_FALSE(t->Release()) << "nothing left to free";
    EXPECT_EQ(t->width(), w) << "the block is still known, nothing is decoded for it";
    EXPECT_EQ(source->decodes, 1);
    // Reading the pixels again is what brings the second decode; the size query above did not.
    EXPECT_EQ(PixelsOf(*t), first) << (crop ? "cropped" : "whole");
    EXPECT_EQ(source->decodes, 2);
    EXPECT_EQ(t->version(), version) << "the same picture: a device's copy stays valid";
    EXPECT_EQ(t->offsetX(), ox);
    EXPECT_EQ(t->offsetY(), oy);
    EXPECT_EQ(t->height(), h);
  }
}

TEST(TextureSource, AnEditedTextureIsDecodedFirstAndNeverReleased) {
  const Color32 red{255, 0, 0, 255};
  const std::function<void(Texture&)> edits[] = {
      [&](Texture& t) { t.SetPixel(1, 1, red); },
      [&](Texture& t) { t.Fill(red); },
      [&](Texture& t) { t.CopyBlock(*assets_test::MakePattern(2, 2, 7), 0, 0, 2, 2, 1, 1); },
      [&](Texture& t) { t.Row(0)[0] = red; },
      [&](Texture& t) { t.Pixels()[3] = red; },
      [&](Texture& t) { t.Apply(); },
      [&](Texture& t) {
        t.Replace(2, 1, {red, red});
      },
  };
  auto picture = assets_test::MakePattern(6, 5);
  for (size_t i = 0; i < std::size(edits); ++i) {
    auto [source, t] = FromPicture(*picture, false);
    // Nothing has been decoded yet, so each edit starts on a texture without pixels and has to get
    // them itself where it needs them.
    t->Release();
    edits[i](*t);
    EXPECT_FALSE(t->hasSource()) << "edit " << i;
    const std::vector<Color32> edited = PixelsOf(*t);
    EXPECT_FALSE(t->Release()) << "edit " << i;
    EXPECT_EQ(PixelsOf(*t), edited) << "edit " << i;
    // One decode at most: an edit that keeps part of the picture needs it, while Fill or Replace
    // overwrites everything and may go without.
    EXPECT_LE(source->decodes, 1) << "edit " << i;
    if (i == 0) {
      EXPECT_EQ(t->GetPixel(1, 1), red);
      EXPECT_EQ(t->GetPixel(2, 2), picture->GetPixel(2, 2)) << "the rest is the decoded picture";
    }
  }
}

TEST(TextureSource, CopiesShareTheSourceAndGetTheirOwnVersion) {
  auto picture = assets_test::MakePattern(5, 4);
  auto [source, t] = FromPicture(*picture, false);
  Texture copy = *t;  // not decoded yet: the copy decodes from the same source
  EXPECT_NE(copy.version(), t->version());
  EXPECT_TRUE(copy.hasSource());
  EXPECT_TRUE(assets_test::SamePixels(copy, *picture));
  // The copy drops its pixels before the move, so the moved texture can only show the picture by
  // decoding from the source it took over.
  EXPECT_TRUE(copy.Release());
  Texture moved = std::move(copy);
  EXPECT_TRUE(assets_test::SamePixels(moved, *picture));
  EXPECT_TRUE(copy.empty());
}

TEST(TextureSource, UndecodableSourceReadsTransparentWithOneWarning) {
  // Failing at once: one transparent pixel stands for the picture.
  {
    // MemorySource copies the pixels, so the temporary picture may die at the end of this
    // statement.
    auto [source, t] = FromPicture(*assets_test::MakePattern(30, 20), true);
    source->fail = true;
    eng::LogCapture log;
    EXPECT_EQ(t->GetPixel(0, 0), Color32{});
    EXPECT_EQ(t->width() * t->height(), 1);
    t->Release();
    EXPECT_EQ(t->GetPixel(0, 0), Color32{});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("memory.png"), std::string::npos) << log.Lines()[0].text;
  }
  // Failing, or coming back in another size, after a release: the known block, transparent.
  for (bool resize : {false, true}) {
    auto [source, t] = FromPicture(*assets_test::MakePattern(30, 20), false);
    // A successful first load fixes the block at 30 x 20; the later failure then keeps that size
    // instead of the single pixel above.
    ASSERT_TRUE(t->Load());
    t->Release();
    if (resize) {
      // The source now reports 31 x 20, which no longer matches the known 30 x 20 and counts as a
      // failed load.
      source->grow = 1;
    } else {
      source->fail = true;
    }
    eng::LogCapture log;
    EXPECT_FALSE(t->Load());
    EXPECT_EQ(t->width(), 30);
    for (Color32 c : t->Pixels()) ASSERT_EQ(c, Color32{});
    t->Release();
    t->Load();
    EXPECT_EQ(log.Lines().size(), 1u) << "one warning, not one per reload";
  }
}

}  // namespace
