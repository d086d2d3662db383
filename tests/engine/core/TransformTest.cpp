/*
 * Checks the transform arithmetic with small cases that can be worked out by hand: world and local
 * positions through a parent, rectangles laid out by anchors, conversion between angles and
 * quaternions, and the seeded random generator. Each transform test builds its objects in a
 * harness of its own and compares within a tolerance where rounding matters.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/MathUtil.hpp"
#include "tests/support/Harness.hpp"

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
      << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

TEST(TransformTest, WorldPositionThroughRotatedScaledParent) {
  testing_support::Harness h;
  auto* p = h.Create("P");
  p->transform().SetLocalPosition({10, 0, 0});
  p->transform().SetLocalScale({2, 2, 1});
  p->transform().SetLocalRotation(eng::EulerDegrees(0, 0, 90));
  auto* c = h.Create("C", p);
  c->transform().SetLocalPosition({1, 0, 0});
  // Scale, then rotate, then move: (1,0,0) becomes (2,0,0), turned by 90 degrees (0,2,0), and with
  // the parent's position (10,2,0).
  ExpectNear(c->transform().position(), {10, 2, 0});
  c->transform().SetPosition({0, 0, 0});
  // The same steps undone: (-10,0,0) from the parent, turned back (0,10,0), halved (0,5,0).
  ExpectNear(c->transform().localPosition(), {0, 5, 0});
  ExpectNear(c->transform().right(), {0, 1, 0});
}

TEST(TransformTest, KeepWorldPositionWhenReparenting) {
  testing_support::Harness h;
  auto* a = h.Create("A");
  a->transform().SetLocalPosition({5, 5, 0});
  auto* b = h.Create("B");
  b->transform().SetLocalPosition({1, 1, 0});
  // With true the world position is kept, so the local one becomes (-4,-4,0). With false, below,
  // that local position is kept and becomes the world position.
  b->SetParent(a, true);
  ExpectNear(b->transform().position(), {1, 1, 0});
  b->SetParent(nullptr, false);
  ExpectNear(b->transform().position(), {-4, -4, 0});
}

TEST(TransformTest, RectangleFollowsAnchorsAndParentSize) {
  testing_support::Harness h;
  auto* canvas = h.Create("Canvas");
  canvas->transform().MakeRect();
  canvas->transform().SetSizeDelta({1080, 1920});
  auto* bar = h.Create("Bar", canvas);
  bar->transform().MakeRect();
  // Stretched along the bottom, 200 high, pivot at its bottom centre.
  bar->transform().SetAnchors({0, 0}, {1, 0});
  bar->transform().SetPivot({0.5f, 0});
  bar->transform().SetSizeDelta({0, 200});
  bar->transform().SetAnchoredPosition({0, 50});
  // The size is the anchor span of the parent plus the size delta: 1 * 1080 + 0 wide, 0 * 1920 +
  // 200 high.
  EXPECT_EQ(bar->transform().rectSize(), glm::vec2(1080, 200));
  eng::Rect r = bar->transform().worldRect();
  EXPECT_NEAR(r.x, -540, 1e-3);
  EXPECT_NEAR(r.y, -960 + 50, 1e-3);
  EXPECT_NEAR(r.width, 1080, 1e-3);

  canvas->transform().SetSizeDelta({1200, 1920});
  EXPECT_EQ(bar->transform().rectSize(), glm::vec2(1200, 200)) << "stretches with its parent";
  EXPECT_EQ(bar->transform().anchoredPosition(), glm::vec2(0, 50));

  // Axis 1 is the height.
  bar->transform().SetSizeWithCurrentAnchors(1, 300);
  EXPECT_EQ(bar->transform().rectSize().y, 300);
  bar->transform().SetPosition({0, 0, 0});
  // The anchors sit on the canvas's bottom edge at -960, so a pivot at world height 0 is 960 above
  // them.
  EXPECT_NEAR(bar->transform().anchoredPosition().y, 960, 1e-3);
}

TEST(TransformTest, EulerRoundTripAndNLerp) {
  for (glm::vec3 e :
       {glm::vec3(0, 0, 30), glm::vec3(10, 20, 30), glm::vec3(0, 90, 0), glm::vec3(45, 0, 270)}) {
    glm::quat q = eng::EulerDegrees(e);
    ExpectNear(eng::ToEulerDegrees(q), e, 1e-2f);
  }
  glm::quat a = eng::EulerDegrees(0, 0, 0), b = eng::EulerDegrees(0, 0, 90);
  ExpectNear(eng::ToEulerDegrees(eng::NLerp(a, b, 0.5f)), {0, 0, 45}, 1e-2f);
  // A factor above 1 is clamped and gives the end rotation.
  ExpectNear(eng::ToEulerDegrees(eng::NLerp(a, b, 2.0f)), {0, 0, 90}, 1e-2f);
  // The shorter arc: from 350 to 10 degrees passes through 0.
  ExpectNear(eng::ToEulerDegrees(eng::NLerp(eng::EulerDegrees(0, 0, 350), eng::EulerDegrees(0, 0, 10), 0.5f)),
             {0, 0, 0}, 1e-2f);
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHold) {
  eng::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    int v = a.Range(0, 5);
    // Both generators draw once per round, which keeps their sequences in step; the upper bound 5
    // is excluded.
    EXPECT_EQ(v, b.Range(0, 5));
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 5);
  }
  // An empty range gives its lower bound.
  EXPECT_EQ(a.Range(3, 3), 3);
  EXPECT_NE(a.NewId(), a.NewId());
}

}  // namespace
