// The zoomable picture and the paired scroll views of the find-the-difference game.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.hpp"
#include "game/kit/SyncImageScroll.hpp"
#include "game/kit/UIZoomImage.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Checks the zoom and the pairing on bare rects, without a canvas or pointer input: the tests call
// `OnScroll` and `SetNormalizedPosition` themselves. `MakeView` builds a 100 x 100 window with a
// content child and hands back all three objects, since the zoom component goes on the content and
// the pairing component on the root. The scroll range is the content's size less 100 on each axis.
struct View {
  eng::GameObject* root;
  eng::GameObject* content;
  eng::ScrollRect* scroll;
};

View MakeView(testing_support::Harness& h, const std::string& name, glm::vec2 contentSize) {
  View v;
  v.root = h.Create(name);
  v.root->transform().MakeRect();
  v.root->transform().SetSizeDelta({100, 100});
  v.content = h.Create("Content", v.root);
  v.content->transform().MakeRect();
  v.content->transform().SetSizeDelta(contentSize);
  v.scroll = v.root->AddComponent<eng::ScrollRect>();
  v.scroll->content = v.content;
  return v;
}

TEST(UIZoomImageTest, StepsStayBetweenTheFirstScaleAndMaxZoomAndUnzoomingRestores) {
  testing_support::Harness h;
  View v = MakeView(h, "View", {100, 100});
  // A start away from the origin shows that zooming out returns to this very place and not to
  // zero.
  v.content->transform().SetAnchoredPosition({4, -3});
  auto* zoom = v.content->AddComponent<game::UIZoomImage>();
  EXPECT_FALSE(v.scroll->enabled()) << "the unzoomed picture cannot be dragged";
  // The third step would pass the limit of 2.0 and is held there.
  const float expected[] = {1.5f, 2.0f, 2.0f};
  for (float e : expected) {
    zoom->OnScroll(0.5f);
    EXPECT_FLOAT_EQ(v.content->transform().localScale().x, e);
    EXPECT_FLOAT_EQ(v.content->transform().localScale().z, e);
    EXPECT_TRUE(v.scroll->enabled());
  }
  v.content->transform().SetAnchoredPosition({40, 40});
  // A step far below the first scale is held at 1, and reaching 1 also puts the picture back and
  // disables the view.
  zoom->OnScroll(-5);
  EXPECT_EQ(v.content->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(v.content->transform().anchoredPosition(), glm::vec2(4, -3));
  EXPECT_FALSE(v.scroll->enabled());
  zoom->maxZoom = 0.5f;
  EXPECT_EQ(zoom->ClampDesiredScale({3, 0.2f, 1}), glm::vec3(0.5f)) << "below 1 the upper bound wins";
}

TEST(SyncImageScrollTest, MovingEitherViewMovesTheOtherToTheSamePlace) {
  testing_support::Harness h;
  // Contents of 300 x 200 leave 200 x 100 units to scroll, so a normalized x of 0.25 means 50
  // units.
  View a = MakeView(h, "A", {300, 200}), b = MakeView(h, "B", {300, 200});
  auto* sa = a.root->AddComponent<game::SyncImageScroll>();
  auto* sb = b.root->AddComponent<game::SyncImageScroll>();
  sa->pair = b.scroll;
  sb->pair = a.scroll;
  // Both partners are set before this first frame, so the components start with their pairs known.
  h.Step();
  // The checks follow without a step, so the copy must be made within this very call.
  a.scroll->SetNormalizedPosition({0.25f, 0.75f});
  EXPECT_NEAR(b.scroll->normalizedPosition().x, 0.25f, 1e-3f);
  EXPECT_NEAR(b.scroll->normalizedPosition().y, 0.75f, 1e-3f);
  // Now the second view leads, and it goes to the ends of both ranges.
  b.scroll->SetNormalizedPosition({1, 0});
  EXPECT_NEAR(a.scroll->normalizedPosition().x, 1.0f, 1e-3f);
  EXPECT_NEAR(a.scroll->normalizedPosition().y, 0.0f, 1e-3f);
  // Idle frames would let copies that answer each other pull the views apart.
  h.Step(3);
  EXPECT_NEAR(a.scroll->normalizedPosition().x, b.scroll->normalizedPosition().x, 1e-3f) << "they settle";
}

}  // namespace
