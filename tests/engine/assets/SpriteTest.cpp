/*
 * Builds sprites on small blank textures and checks how the pixel rectangle, pivot and scale turn
 * into bounds in units, and how a rectangle that does not fit is cut down.
 */
#include "engine/assets/Sprite.hpp"

#include <gtest/gtest.h>

#include "engine/core/Log.hpp"

namespace {

using eng::Rect;
using eng::Sprite;
using eng::Texture;

TEST(Sprite, WholeTextureSpriteHasCentrePivotAndDefaultScale) {
  auto t = Texture::Create(200, 100);
  t->name = "hat_1";
  auto s = Sprite::Create(t);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->texture(), t);
  EXPECT_EQ(s->name, "hat_1");
  EXPECT_EQ(s->rect().width, 200);
  EXPECT_EQ(s->rect().height, 100);
  EXPECT_EQ(s->pivot(), glm::vec2(0.5f, 0.5f));
  EXPECT_EQ(s->pixelsPerUnit(), 100.0f);
  // 200 x 100 pixels at 100 per unit: 2 x 1 units around the centre.
  const Rect b = s->bounds();
  EXPECT_FLOAT_EQ(b.x, -1.0f);
  EXPECT_FLOAT_EQ(b.y, -0.5f);
  EXPECT_FLOAT_EQ(b.width, 2.0f);
  EXPECT_FLOAT_EQ(b.height, 1.0f);
}

TEST(Sprite, SubRectangleWithLowerLeftPivot) {
  auto s = Sprite::Create(Texture::Create(64, 32), Rect{5, 7, 10, 20}, {0, 0});
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rect().x, 5);
  EXPECT_EQ(s->rect().y, 7);
  EXPECT_EQ(s->pivotPixels(), glm::vec2(0, 0));
  EXPECT_FLOAT_EQ(s->bounds().x, 0.0f);
  // 20 pixels at the default 100 per unit give 0.2 units.
  EXPECT_FLOAT_EQ(s->bounds().height, 0.2f);
}

TEST(Sprite, RectangleOutsideTheTextureIsClippedWithAWarningAndNoTextureGivesNone) {
  eng::LogCapture log;
  // The rectangle spans x -2 to 6 and y 6 to 14; within the 10 x 10 texture that leaves x 0 to 6
  // and y 6 to 10, so 6 x 4.
  auto s = Sprite::Create(Texture::Create(10, 10), Rect{-2, 6, 8, 8});
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rect().x, 0);
  EXPECT_EQ(s->rect().y, 6);
  EXPECT_EQ(s->rect().width, 6);
  EXPECT_EQ(s->rect().height, 4);
  EXPECT_EQ(log.Lines().size(), 1u);

  EXPECT_EQ(Sprite::Create(nullptr), nullptr);
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
