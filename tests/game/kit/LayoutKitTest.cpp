// The kit's layout components: grid height, canvas match, aspect fit, paired scrolls, zoom.
#include <gtest/gtest.h>

#include "engine/ui/AspectRatioFitter.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/kit/AspectRatioFit.hpp"
#include "game/kit/ExpandContentToFitAllChildren.hpp"
#include "game/kit/ResTest.hpp"
#include "game/kit/SyncImageScroll.hpp"
#include "game/kit/UIZoomImage.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

using testing_support::MakeImage;
using testing_support::MakeRect;

namespace {

// Each test builds real UI objects on one canvas, attaches a kit component and steps the harness
// so that its callbacks run, then compares the result with numbers worked out by hand. The grid
// and canvas tests also call the static formulas directly, which separates a wrong formula from a
// component that never applied it. The scroll and zoom tests share the `View` helper, whose
// content is three times as wide and high as the window over it. All state belongs to the fixture
// and is built anew for each test.
class LayoutKitTest : public ::testing::Test {
 protected:
  // A 400 x 400 view at `pos` with a 1200 x 1200 content starting at its top-left corner.
  eng::ScrollRect* View(const std::string& name, glm::vec2 pos) {
    eng::Image* view = MakeImage(h.engine(), canvas, name, pos, {400, 400});
    view->gameObject().AddComponent<eng::RectMask>();
    eng::GameObject* content = MakeRect(h.engine(), &view->gameObject(), "Content", {0, 0}, {1200, 1200});
    content->transform().SetAnchors({0, 1}, {0, 1});
    content->transform().SetPivot({0, 1});
    // The position is set last because it is measured from the anchors and the pivot. With both at
    // the top left, zero puts the two corners together and leaves 1200 - 400 = 800 units of travel
    // on each axis.
    content->transform().SetAnchoredPosition({0, 0});
    auto* s = view->gameObject().AddComponent<eng::ScrollRect>();
    s->content = content;
    // With inertia the content would glide on after a drag, and the count of moves in the pairing
    // test could still rise for that reason alone.
    s->inertia = false;
    return s;
  }
  // The harness must stay declared before the canvas: members are initialized in this order, and
  // the canvas is built from its engine.
  testing_support::UiHarness h;
  eng::GameObject* canvas = testing_support::MakeCanvas(h.engine());
};

TEST_F(LayoutKitTest, GridGrowsByWholeRowsOfTwo) {
  // Five cells make 5 / 2 = 2 whole rows, so the odd fifth cell adds no height: 40 + 1264 + 63 =
  // 1367. With no cells only the constant 63 is left.
  EXPECT_FLOAT_EQ(game::ExpandContentToFitAllChildren::HeightFor(5, 20, 632), 20 * 2 + 632 * 2 + 63);
  EXPECT_FLOAT_EQ(game::ExpandContentToFitAllChildren::HeightFor(0, 20, 632), 63);
  eng::GameObject* grid = MakeRect(h.engine(), canvas, "Grid", {0, 0}, {1000, 10});
  // The grid stays inactive while it is put together, so the component first becomes active with
  // the spacing and all five cells in place.
  grid->SetActive(false);
  grid->AddComponent<eng::GridLayoutGroup>()->spacing = {10, 20};
  grid->AddComponent<game::ExpandContentToFitAllChildren>();
  for (int i = 0; i < 5; ++i) MakeRect(h.engine(), grid, "Cell", {0, 0}, {10, 10})->SetActive(i % 2 == 0);
  grid->SetActive(true);
  h.Step(2);
  // Cells 0, 2 and 4 are shown. Counting only those would give one row and 20 + 632 + 63 = 715.
  EXPECT_FLOAT_EQ(grid->transform().rectSize().y, 1367.0f) << "hidden children count too";
  EXPECT_TRUE(h.log().Contains("2"));
}

TEST_F(LayoutKitTest, CanvasMatchesHeightFromHalfAsWideAsTallUp) {
  struct Case {
    glm::vec2 size;
    float match;
  };
  // The limit is a width to height ratio of 0.5 and belongs to the upper side: 500 / 1000 gives 1,
  // while 499 / 1000 gives 0.
  for (Case c : {Case{{500, 1000}, 1}, Case{{499, 1000}, 0}, Case{{1080, 1920}, 1}, Case{{1000, 500}, 1}}) {
    EXPECT_EQ(game::ResTest::MatchFor(c.size.x / c.size.y), c.match) << c.size.x << "x" << c.size.y;
  }
  eng::GameObject* r = MakeRect(h.engine(), canvas, "Res", {0, 0}, {400, 1000});
  auto* scaler = r->AddComponent<eng::CanvasScaler>();
  // Neither possible result is 0.5, so the final check can't pass on the starting value. The
  // rect's ratio is 400 / 1000 = 0.4, which must give 0.
  scaler->matchWidthOrHeight = 0.5f;
  r->AddComponent<game::ResTest>();
  h.Step(2);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.0f);
}

TEST_F(LayoutKitTest, AspectFitTakesTheScreenShape) {
  eng::GameObject* r = MakeRect(h.engine(), canvas, "Fit", {0, 0}, {100, 100});
  auto* fitter = r->AddComponent<eng::AspectRatioFitter>();
  r->AddComponent<game::AspectRatioFit>();
  h.Step(2);
  // The object itself is square and would give 1; the expected 0.5625 comes from the screen.
  EXPECT_NEAR(fitter->aspectRatio, 1080.0f / 1920.0f, 1e-4f);
}

TEST_F(LayoutKitTest, PairedScrollsFollowEachOtherAndSettle) {
  eng::ScrollRect* a = View("A", {100, 100});
  eng::ScrollRect* b = View("B", {600, 100});
  auto* syncA = a->gameObject().AddComponent<game::SyncImageScroll>();
  auto* syncB = b->gameObject().AddComponent<game::SyncImageScroll>();
  // The two references form a loop: a copy into one view moves it, which could in turn set off a
  // copy back.
  syncA->pair = b;
  syncB->pair = a;
  int moves = 0;
  b->onValueChanged.Add([&](glm::vec2) { ++moves; });
  h.Step(2);
  moves = 0;

  h.Drag({300, 300}, {200, 400}, 4);
  EXPECT_NEAR(b->normalizedPosition().x, a->normalizedPosition().x, 1e-4f);
  EXPECT_NEAR(b->normalizedPosition().y, a->normalizedPosition().y, 1e-4f);
  // Two views that never moved would also be equal, so this proves that the drag took hold.
  EXPECT_GT(a->normalizedPosition().x, 0.0f);
  const int after = moves;
  // If the copies kept answering each other, the count would go on rising in these idle frames.
  h.Step(5);
  EXPECT_EQ(moves, after) << "the copy settles";

  // View B spans x from 600 to 1000, so this drag starts inside it and tests the pairing in the
  // other direction.
  h.Drag({800, 300}, {850, 250}, 2);
  EXPECT_NEAR(a->normalizedPosition().x, b->normalizedPosition().x, 1e-4f);
}

TEST_F(LayoutKitTest, ZoomStepsAreClampedAndZoomingOutRestoresThePicture) {
  eng::ScrollRect* view = View("View", {100, 100});
  eng::GameObject* picture = view->content.get();
  // No frame runs before the next check, so the view must already be disabled when AddComponent
  // returns.
  auto* zoom = picture->AddComponent<game::UIZoomImage>();
  EXPECT_FALSE(view->enabled()) << "the unzoomed picture can't be dragged";
  const glm::vec2 start = picture->transform().anchoredPosition();

  zoom->OnScroll(0.5f);
  EXPECT_FLOAT_EQ(picture->transform().localScale().x, 1.5f);
  EXPECT_TRUE(view->enabled());
  zoom->OnScroll(0.5f);
  // The second step has reached 2.0, and this one must not go past it.
  zoom->OnScroll(0.5f);
  EXPECT_FLOAT_EQ(picture->transform().localScale().y, 2.0f);
  // Stands in for a drag of the zoomed picture; without it the restored position would prove
  // nothing.
  picture->transform().SetAnchoredPosition(start + glm::vec2(-50, 30));
  zoom->OnScroll(-5);
  EXPECT_EQ(picture->transform().localScale(), glm::vec3(1));
  EXPECT_EQ(picture->transform().anchoredPosition(), start);
  EXPECT_FALSE(view->enabled());

  zoom->maxZoom = 0.5f;  // below 1 the upper bound wins
  // The lower bound is applied first and the upper one last: 0.2 is raised to 1 and then cut to
  // 0.5, and 3 and 1 are cut to 0.5 as well.
  EXPECT_EQ(zoom->ClampDesiredScale(glm::vec3(3, 0.2f, 1)), glm::vec3(0.5f));
}

}  // namespace
