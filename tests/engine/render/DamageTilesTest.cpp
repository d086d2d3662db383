/*
 * Checks that changed areas are gathered into tile-aligned rectangles, and that a device redrawing
 * only those areas ends up with the same pixels as one redrawing everything. The first test feeds
 * rectangles straight to the tile grid; the second draws the same moving quads on both devices and
 * compares them after each frame.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DamageTiles.hpp"
#include "engine/render/PixelOps.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"

namespace {

using eng::IntRect;

// Overlapping rectangles count twice, so redundant damage raises the sum too.
long long Area(const std::vector<IntRect>& rects) {
  long long a = 0;
  for (const IntRect& r : rects) a += (long long)(r.x1 - r.x0) * (r.y1 - r.y0);
  return a;
}

TEST(DamageTiles, MarkedTilesBecomeRectanglesThatCoverThemOnce) {
  constexpr int T = eng::DamageTiles::kTile;
  eng::DamageTiles tiles;
  tiles.Reset(10 * T + 5, 6 * T);  // a last, narrower column of tiles
  EXPECT_TRUE(tiles.Rects().empty());
  tiles.Add({1, 1, 2, 2});                         // one tile at the lower left
  // Columns 5T-1 and 5T lie in tiles 4 and 5, so a strip two pixels wide marks both and comes back
  // as 4T to 6T.
  tiles.Add({5 * T - 1, T, 5 * T + 1, 3 * T});     // two columns of two rows, merged
  tiles.Add({10 * T, 5 * T, 10 * T + 99, 99999});  // clipped to the frame
  tiles.Add({-50, -50, -1, -1});                   // outside: nothing
  const std::vector<IntRect> rects = tiles.Rects();
  EXPECT_EQ(rects, (std::vector<IntRect>{
                       {0, 0, T, T}, {4 * T, T, 6 * T, 3 * T}, {10 * T, 5 * T, 10 * T + 5, 6 * T}}));
}

TEST(DamageTiles, TheDeviceRedrawsOnlyAroundWhatMovedAndGivesTheFramesOfAWholeRedraw) {
  eng::SoftwareDrawDevice fast(400, 600), whole(400, 600);
  whole.SetChangedOnly(false);
  auto dot = eng::Texture::Create(8, 8);
  dot->Fill({250, 80, 120, 255});
  dot->Apply();
  auto backdrop = eng::Texture::Create(400, 600);
  backdrop->Fill({30, 40, 50, 255});
  backdrop->Apply();
  auto at = [](float x, float y) {
    return glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(x, y, 1));
  };
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    for (eng::SoftwareDrawDevice* d : {&fast, &whole}) {
      d->BeginFrame(400, 600, eng::Color{0, 0, 0, 1});
      d->DrawQuad({backdrop.get(), {0, 0, 400, 600}, at(0, 0)});
      // Two dots in opposite corners, moving a little each frame.
      d->DrawQuad({dot.get(), {0, 0, 8, 8}, at(10.0f + float(f) * 3, 10)});
      d->DrawQuad({dot.get(), {0, 0, 8, 8}, at(380.0f - float(f) * 3, 580)});
      d->EndFrame();
    }
    ASSERT_EQ(eng::pixel::MaxChannelDifference(fast.pixels(), whole.pixels()), 0);
    // Frame 0 has no earlier frame to compare with, so the damage limits hold only from frame 1.
    if (f > 0) {
      // One rectangle per dot, spanning its old and new place: in frame 1 the first dot covers x
      // 10 to 18, then 13 to 21.
      EXPECT_EQ(fast.lastDamageRects().size(), 2u);
      EXPECT_LE(Area(fast.lastDamageRects()), 4 * eng::DamageTiles::kTile * eng::DamageTiles::kTile)
          << "the middle of the screen, where nothing moved, was drawn again";
      EXPECT_EQ(fast.lastDamage(), (IntRect{0, 0, 400, 600}).Intersect(fast.lastDamage()));
    }
  }
}

}  // namespace
