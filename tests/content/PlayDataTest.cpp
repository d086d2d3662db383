// The data files of the town map and of the find-the-difference pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/content/ContentFiles.hpp"

namespace content_test {
namespace {

TEST(MapData, RoadRisesAndPassesEveryShopInOrder) {
  const auto map = LoadJson("map.json");
  ASSERT_TRUE(map.is_object()) << "map.json missing";
  const double w = map.at("canvas").at("width"), h = map.at("canvas").at("height");
  const auto& road = map.at("road");
  ASSERT_GE(road.size(), 8u);
  for (size_t i = 0; i < road.size(); ++i) {
    const double x = road[i].at("x"), y = road[i].at("y");
    EXPECT_TRUE(x >= 0 && x <= w && y >= 0 && y <= h) << "road point " << i << " off the map";
    // The comparison is strict, so two neighbouring points at the same height fail. The first
    // point has nothing before it to compare with.
    if (i > 0) {
      EXPECT_GT(y, road[i - 1].at("y").get<double>()) << "road point " << i << " does not rise";
    }
  }
  const auto& shops = map.at("buildings");
  ASSERT_EQ(shops.size(), 4u);
  // Starting at -1 lets the first building use road point 0. From then on each entrance index must
  // be larger than the last, so no two shops share a road point.
  int lastEntrance = -1;
  double lastY = -1;
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(shops[b].at("number").get<int>(), b);
    const int entrance = shops[b].at("entrance");
    // These two bounds are fatal because the index is used on the road array further down.
    ASSERT_GE(entrance, 0);
    ASSERT_LT(entrance, static_cast<int>(road.size()));
    EXPECT_GT(entrance, lastEntrance) << "entrances must follow the road upwards";
    lastEntrance = entrance;
    const double x = shops[b].at("x"), y = shops[b].at("y");
    EXPECT_GT(y, lastY) << "building " << b << " is not higher than the one before";
    lastY = y;
    // Buildings 0 and 2 must lie left of the middle, 1 and 3 right of it. A building exactly on
    // the middle line counts as right.
    EXPECT_EQ(x < w / 2, b % 2 == 0) << "buildings alternate left and right";
    // The entrance is in front of (below) its building, not far away.
    const double ex = road[entrance].at("x"), ey = road[entrance].at("y");
    // The distance is a straight line: an entrance 300 across and 250 below is about 391 away and
    // passes, while 300 and 300 gives about 424 and fails.
    EXPECT_LT(std::hypot(ex - x, ey - y), 400) << "entrance of building " << b;
    EXPECT_LT(ey, y);
    EXPECT_TRUE(ReadPngInfo(SpriteFile(shops[b].at("sprite"))));
    EXPECT_TRUE(ReadPngInfo(SpriteFile(shops[b].at("lockedSprite"))));
  }
}

// Checks the numbers alone, without opening a picture: the spot count, the radius range, the
// centres and the gaps between circles.
TEST(FindDiffData, PairsHaveFiveToSevenSpotsInsideTheirPictures) {
  const auto data = LoadJson("finddiff.json");
  ASSERT_TRUE(data.is_object()) << "finddiff.json missing";
  const int w = data.at("width"), h = data.at("height");
  ASSERT_GE(data.at("pairs").size(), 8u);
  for (const auto& pair : data.at("pairs")) {
    const std::string name = pair.at("name");
    const auto& spots = pair.at("spots");
    EXPECT_GE(spots.size(), 5u) << name;
    EXPECT_LE(spots.size(), 7u) << name;
    for (size_t i = 0; i < spots.size(); ++i) {
      const double x = spots[i].at("x"), y = spots[i].at("y"), r = spots[i].at("r");
      EXPECT_TRUE(r >= 40 && r <= 80) << name << " spot " << i << " radius " << r;
      EXPECT_TRUE(x >= 0 && x <= w && y >= 0 && y <= h) << name << " spot " << i << " outside";
      // Comparing only with earlier spots tests each pair once.
      for (size_t j = 0; j < i; ++j) {
        const double d = std::hypot(x - spots[j].at("x").get<double>(), y - spots[j].at("y").get<double>());
        // Circles that just touch fail too: radii of 50 and 60 need centres more than 110 apart.
        EXPECT_GT(d, r + spots[j].at("r").get<double>())
            << name << " spots " << j << " and " << i << " overlap";
      }
    }
  }
}

// Each spot must mark a real difference, and the pictures must agree elsewhere.
TEST(FindDiffData, PicturesDifferInsideEverySpotAndNowhereElse) {
  const auto data = LoadJson("finddiff.json");
  ASSERT_TRUE(data.is_object());
  const int w = data.at("width"), h = data.at("height");
  for (const auto& pair : data.at("pairs")) {
    const std::string name = pair.at("name");
    // ReadPixels gives both pictures the same 4-byte layout, so they can be compared byte for byte
    // whatever the PNG files store.
    const auto a = ReadPixels(SpriteFile(pair.at("a"))), b = ReadPixels(SpriteFile(pair.at("b")));
    ASSERT_TRUE(a && b) << name;
    // `At` does not check its arguments, so both sizes must match the data file before the loops
    // below use w and h for either picture.
    ASSERT_EQ(a->width, w);
    ASSERT_EQ(a->height, h);
    ASSERT_EQ(b->width, w);
    ASSERT_EQ(b->height, h);
    const auto& spots = pair.at("spots");
    std::vector<int> insideDiff(spots.size(), 0);
    int outsideDiff = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t *pa = a->At(x, y), *pb = b->At(x, y);
        // Small colour shifts are ignored: changes of 10, 10 and 9 add up to 29 and are skipped,
        // while 10 in each channel counts. Alpha is not compared.
        if (std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]) < 30) continue;
        bool inside = false;
        for (size_t s = 0; s < spots.size(); ++s) {
          // Spots are given with y up from the bottom; pixel rows count from the top.
          const double sx = spots[s].at("x"), sy = h - spots[s].at("y").get<double>(), r = spots[s].at("r");
          // With a height of 1000, a spot at y 100 is centred on pixel row 900. The loop does not
          // stop at the first hit, so a pixel within two circles counts for both.
          if (std::hypot(x - sx, y - sy) <= r) {
            ++insideDiff[s];
            inside = true;
          }
        }
        if (!inside) ++outsideDiff;
      }
    // The smallest radius the test above accepts, 40, covers about 5000 pixels, so a spot needs
    // only some 3% of its circle to differ.
    for (size_t s = 0; s < spots.size(); ++s)
      EXPECT_GT(insideDiff[s], 150) << name << " spot " << s << " marks nothing";
    // Up to half a percent of the picture may differ outside the spots: for 1000 x 1000 pixels,
    // fewer than 5000.
    EXPECT_LT(outsideDiff, w * h / 200) << name << " differs outside its spots";
  }
}

}  // namespace
}  // namespace content_test
