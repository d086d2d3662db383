// Cutting the transparent border off a picture.
#include <gtest/gtest.h>

#include "engine/assets/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "game/photo/ImageTrimmer.hpp"
#include "platform/launch/DevCommands.hpp"
#include "tests/support/Harness.hpp"

namespace {

using game::ImageTrimmer;

// The box a test works out by hand, in pixels: x and y are the lowest column and row with a
// visible pixel, w and h count columns and rows with both ends included.
struct Expected {
  float x, y, w, h;
};

// Uses EXPECT so that one wrong field does not hide the others; `what` tells which picture failed,
// as the calls share these lines.
void ExpectRect(const eng::Texture& t, Expected e, const char* what) {
  const eng::Rect r = ImageTrimmer::GetRectWithoutTraspenet(t);
  EXPECT_EQ(r.x, e.x) << what;
  EXPECT_EQ(r.y, e.y) << what;
  EXPECT_EQ(r.width, e.w) << what;
  EXPECT_EQ(r.height, e.h) << what;
}

TEST(ImageTrimmerTest, FindsTheTightBoxOrTheWholePicture) {
  eng::Texture full(8, 6);
  full.Fill({10, 20, 30, 255});
  ExpectRect(full, {0, 0, 8, 6}, "no transparent border");

  eng::Texture one(20, 12);
  one.SetPixel(5, 7, {1, 2, 3, 1});  // the faintest alpha still counts as visible
  ExpectRect(one, {5, 7, 1, 1}, "one visible pixel");

  // No pixel is set, so this relies on a new texture being transparent. With nothing to bound a
  // box, the whole picture is expected, not an empty rectangle.
  eng::Texture none(64, 32);
  ExpectRect(none, {0, 0, 64, 32}, "fully transparent");

  eng::Texture box(30, 30);
  box.SetPixel(3, 4, {255, 0, 0, 255});
  // Columns 3 to 20 make 20 - 3 + 1 = 18, rows 4 to 25 make 22.
  box.SetPixel(20, 25, {0, 255, 0, 255});
  ExpectRect(box, {3, 4, 18, 22}, "edge rows and columns included");
  // Column 2 lies just outside the box; row 25 is its last row.
  EXPECT_TRUE(ImageTrimmer::AllPixelsAreTransperentInACollumn(box, 2));
  EXPECT_FALSE(ImageTrimmer::AllPixelsAreTransperentInARow(box, 25));
}

TEST(ImageTrimmerTest, TrimCopiesTheBoxAndLeavesTheSourceAlone) {
  eng::Texture box(30, 30);
  box.SetPixel(3, 4, {255, 0, 0, 255});
  box.SetPixel(20, 25, {0, 255, 0, 255});
  // Copied before the trim, so that a change made in place would show in the comparison below.
  const eng::Texture before = box;
  auto trimmed = ImageTrimmer::Trim(box);
  ASSERT_EQ(trimmed->width(), 18);
  ASSERT_EQ(trimmed->height(), 22);
  EXPECT_EQ(trimmed->GetPixel(0, 0).r, 255);
  // The source pixel (20, 25) moves by the box's corner (3, 4) to (17, 21), the last one in the
  // copy.
  EXPECT_EQ(trimmed->GetPixel(17, 21).g, 255);
  EXPECT_TRUE(
      std::equal(before.Pixels().begin(), before.Pixels().end(), box.Pixels().begin(),
                 [](auto a, auto b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }));

  eng::Texture one(20, 12);
  one.SetPixel(5, 7, {9, 9, 9, 200});
  auto dot = ImageTrimmer::Trim(one);
  EXPECT_EQ(dot->width(), 1);
  EXPECT_EQ(dot->GetPixel(0, 0).a, 200);
  EXPECT_EQ(ImageTrimmer::Trim(eng::Texture(64, 32))->width(), 64);
}

TEST(ImageTrimmerTest, TheDevelopmentCommandTrimsTheImagesSprite) {
  testing_support::Harness h;
  auto* image = h.Create("Picture")->AddComponent<eng::Image>();
  auto* trimmer = image->gameObject().AddComponent<ImageTrimmer>();
  trimmer->image = image;
  auto texture = eng::Texture::Create(10, 10);
  texture->SetPixel(2, 3, {1, 1, 1, 255});
  texture->SetPixel(4, 6, {1, 1, 1, 255});
  image->sprite = eng::Sprite::Create(texture);
  ASSERT_TRUE(platform::DevCommands::Run("test trim", h.engine()));
  ASSERT_NE(image->sprite, nullptr);
  // Columns 2 to 4 and rows 3 to 6 leave 3 x 4.
  EXPECT_EQ(image->sprite->texture()->width(), 3);
  EXPECT_EQ(image->sprite->texture()->height(), 4);
  EXPECT_EQ(image->sprite->pivot(), glm::vec2(0, 0));
  EXPECT_EQ(texture->width(), 10) << "the original is unchanged";
}

}  // namespace
