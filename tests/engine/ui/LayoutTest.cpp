/*
 * Checks the sizes and positions that the grid group, the two fitters and the canvas scaler give
 * to rectangles. Most tests build a small tree under a canvas in their own harness, set the
 * component's fields, step one frame so that layout runs, and then read the rectangles back.
 * Coordinates start at the lower left with y pointing up, so rows further down have smaller y
 * values. The last test needs no frame: it asks a scaler directly for its factor.
 */
#include <gtest/gtest.h>

#include "engine/ui/AspectRatioFitter.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

using testing_support::MakeCanvas;
using testing_support::MakeRect;
using Grid = eng::GridLayoutGroup;

namespace {

// One grid setup and the cells it must produce. The size, spacing and padding of the cells are
// fixed in the test body, so cases differ only in these fields.
struct GridCase {
  const char* name;
  Grid::Corner corner;
  Grid::Axis axis;
  Grid::Constraint constraint;
  // Goes into constraintCount: the number of columns or rows, depending on the constraint. The
  // flexible case passes 0 and the grid works out the columns from its width.
  int count;
  eng::TextAnchor align;
  // Lower-left corners (in the 1000 x 800 grid rectangle, origin at its lower left) of the
  // five children in sibling order.
  std::vector<glm::vec2> expected;
};

class GridLayoutTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLayoutTest, PlacesShownChildrenInCells) {
  const GridCase& c = GetParam();
  testing_support::UiHarness h;
  eng::GameObject* canvas = MakeCanvas(h.engine());
  eng::GameObject* grid = MakeRect(h.engine(), canvas, "Grid", {0, 0}, {1000, 800});
  auto* g = grid->AddComponent<Grid>();
  g->cellSize = {200, 100};
  // Cells follow each other every 200 + 20 = 220 across and 100 + 10 = 110 down, which gives x 10,
  // 230, 450, 670 and y 660, 550, 440. Padding leaves a width of 960: four cells take 860, a fifth
  // would need 1080, so a flexible row holds four.
  g->spacing = {20, 10};
  g->padding = {10, 30, 40, 20};  // left, right, top, bottom
  // Changes the order of filling, not the place of the block. From the lower right with two
  // columns, the block still sits at the upper left (x 10..430, y 440..760), but the first child
  // takes (230, 440) and the fifth starts the top row at (230, 660).
  g->startCorner = c.corner;
  // A vertical axis fills a column before starting the next, so the second child goes below the
  // first, to (10, 550), instead of beside it.
  g->startAxis = c.axis;
  g->constraint = c.constraint;
  g->constraintCount = c.count;
  // Places the whole block in the padded area. Centred, the 420 x 320 block starts at x 10 + (960
  // - 420) / 2 = 280 and y 20 + (740 - 320) / 2 = 230, so its top row lies at 230 + 2 * 110 = 450.
  g->childAlignment = c.align;
  std::vector<eng::GameObject*> kids;
  // Six children with one hidden leave the five that each case lists. They start at 1 x 1, so the
  // cell size found later must come from the grid.
  for (int i = 0; i < 6; ++i)
    kids.push_back(MakeRect(h.engine(), grid, "C" + std::to_string(i), {0, 0}, {1, 1}));
  kids[2]->SetActive(false);  // hidden children take no cell
  kids[2]->transform().SetPivot({0.5f, 0.5f});
  kids[3]->transform().SetPivot({0.5f, 0.5f});  // pivots do not move the cells
  h.Step();
  std::vector<glm::vec2> got;
  for (auto* k : kids) {
    // Left out so that the collected corners line up with the expected ones, which have no entry
    // for the hidden child.
    if (!k->activeSelf()) continue;
    eng::Rect r = k->transform().worldRect();
    EXPECT_FLOAT_EQ(r.width, 200.0f);
    EXPECT_FLOAT_EQ(r.height, 100.0f);
    // The lower-left corner does not depend on the pivot, so children with different pivots can be
    // compared alike.
    got.push_back(r.min());
  }
  EXPECT_EQ(got, c.expected) << c.name;
}

// Rows from the top: the first row's top is 800 - 40 = 760, so its cells start at y 660.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayoutTest,
    ::testing::Values(GridCase{"flexible rows from the upper left (4 fit across)",
                               Grid::Corner::UpperLeft,
                               Grid::Axis::Horizontal,
                               Grid::Constraint::Flexible,
                               0,
                               eng::TextAnchor::UpperLeft,
                               {{10, 660}, {230, 660}, {450, 660}, {670, 660}, {10, 550}}},
                      GridCase{"two fixed columns",
                               Grid::Corner::UpperLeft,
                               Grid::Axis::Horizontal,
                               Grid::Constraint::FixedColumnCount,
                               2,
                               eng::TextAnchor::UpperLeft,
                               {{10, 660}, {230, 660}, {10, 550}, {230, 550}, {10, 440}}},
                      GridCase{"columns first, two fixed rows",
                               Grid::Corner::UpperLeft,
                               Grid::Axis::Vertical,
                               Grid::Constraint::FixedRowCount,
                               2,
                               eng::TextAnchor::UpperLeft,
                               {{10, 660}, {10, 550}, {230, 660}, {230, 550}, {450, 660}}},
                      GridCase{"from the lower right",
                               Grid::Corner::LowerRight,
                               Grid::Axis::Horizontal,
                               Grid::Constraint::FixedColumnCount,
                               2,
                               eng::TextAnchor::UpperLeft,
                               {{230, 440}, {10, 440}, {230, 550}, {10, 550}, {230, 660}}},
                      GridCase{"centred block of two columns",
                               Grid::Corner::UpperLeft,
                               Grid::Axis::Horizontal,
                               Grid::Constraint::FixedColumnCount,
                               2,
                               eng::TextAnchor::MiddleCenter,
                               // block 420 x 320 centred in the padded area 960 x 740 (x 10..970, y 20..760)
                               {{280, 450}, {500, 450}, {280, 340}, {500, 340}, {280, 230}}}));

TEST(ContentSizeFitterTest, GridContentGetsTheHeightOfItsRows) {
  testing_support::UiHarness h;
  eng::GameObject* canvas = MakeCanvas(h.engine());
  eng::GameObject* content = MakeRect(h.engine(), canvas, "Content", {0, 0}, {440, 10});
  auto* g = content->AddComponent<Grid>();
  g->cellSize = {200, 100};
  g->spacing = {40, 20};
  g->constraint = Grid::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  // Only the vertical fit is set, so the height follows the rows while the width stays as given.
  content->AddComponent<eng::ContentSizeFitter>()->verticalFit =
      eng::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 5; ++i) MakeRect(h.engine(), content, "C", {0, 0}, {1, 1});
  h.Step();
  // Five children in two columns need three rows with two gaps between them: 340, up from the
  // initial height of 10.
  EXPECT_FLOAT_EQ(content->transform().rectSize().y, 3 * 100 + 2 * 20);
  EXPECT_FLOAT_EQ(content->transform().rectSize().x, 440);
}

// The child's size before the frame and the size expected after it, for a ratio of 2.
struct FitCase {
  eng::AspectRatioFitter::AspectMode mode;
  glm::vec2 start;
  glm::vec2 expected;
};

TEST(AspectRatioFitterTest, ModesGiveTheRatio) {
  const FitCase cases[] = {
      {eng::AspectRatioFitter::AspectMode::None, {300, 300}, {300, 300}},
      {eng::AspectRatioFitter::AspectMode::WidthControlsHeight, {300, 300}, {300, 150}},
      {eng::AspectRatioFitter::AspectMode::HeightControlsWidth, {300, 300}, {600, 300}},
      // parent 1000 x 400: ratio 2 fits 800 x 400 and envelops 1000 x 500
      {eng::AspectRatioFitter::AspectMode::FitInParent, {300, 300}, {800, 400}},
      {eng::AspectRatioFitter::AspectMode::EnvelopeParent, {300, 300}, {1000, 500}},
  };
  for (const FitCase& c : cases) {
    testing_support::UiHarness h;
    eng::GameObject* canvas = MakeCanvas(h.engine());
    eng::GameObject* parent = MakeRect(h.engine(), canvas, "Parent", {40, 60}, {1000, 400});
    eng::GameObject* child = MakeRect(h.engine(), parent, "Child", {0, 0}, c.start);
    child->transform().SetPivot({0.5f, 0.5f});
    auto* f = child->AddComponent<eng::AspectRatioFitter>();
    f->aspectMode = c.mode;
    // Width divided by height: a width of 300 gives a height of 150, and a height of 300 gives a
    // width of 600.
    f->aspectRatio = 2.0f;
    h.Step();
    EXPECT_EQ(child->transform().rectSize(), c.expected) << "mode " << static_cast<int>(c.mode);
    if (c.mode == eng::AspectRatioFitter::AspectMode::FitInParent) {
      // Fitting also has to move the child: at 800 wide in a parent of 1000, it leaves 100 free on
      // either side.
      EXPECT_EQ(child->transform().worldRect().center(), parent->transform().worldRect().center());
    }
  }
}

struct ScalerCase {
  int width, height;
  float match;
  float expected;
};

TEST(CanvasScalerTest, FactorsForWindowSizesAndTheCanvasFitsTheScreen) {
  // The factors correspond to a reference size of 1080 x 1920. A match of 0 follows the width and
  // 1 the height: 1080 x 2400 gives 1 and 2400 / 1920 = 1.25. At 720 x 1280 both sides give 2/3,
  // so the match makes no difference.
  const ScalerCase cases[] = {
      {1080, 1920, 0.0f, 1.0f},
      {540, 960, 0.0f, 0.5f},
      {540, 960, 1.0f, 0.5f},
      {1080, 2400, 0.0f, 1.0f},
      {1080, 2400, 1.0f, 1.25f},
      {1080, 2400, 0.5f, 1.1180340f},  // sqrt(1 * 1.25): the log-lerp, not the plain average 1.125
      {720, 1280, 0.3f, 2.0f / 3.0f},
      {1440, 1920, 0.5f, 1.1547005f},
  };
  for (const ScalerCase& c : cases) {
    testing_support::UiHarness h(c.width, c.height);
    eng::GameObject* canvas = MakeCanvas(h.engine());
    // Set before the Step, since the factor read below is worked out during that frame.
    canvas->GetComponent<eng::CanvasScaler>()->matchWidthOrHeight = c.match;
    h.Step();
    auto* cv = canvas->GetComponent<eng::Canvas>();
    EXPECT_NEAR(cv->currentScaleFactor(), c.expected, 1e-5f)
        << c.width << "x" << c.height << " match " << c.match;
    const eng::Rect world = canvas->transform().worldRect();
    EXPECT_NEAR(world.x, 0, 1e-3f);
    EXPECT_NEAR(world.y, 0, 1e-3f);
    EXPECT_NEAR(world.width, c.width, 1e-2f);
    EXPECT_NEAR(world.height, c.height, 1e-2f);
    // The canvas's own size is in units before scaling, unlike the world rectangle, which matches
    // the window in pixels: a 540 wide window at factor 0.5 is 1080 units wide.
    EXPECT_NEAR(canvas->transform().rectSize().x, c.width / c.expected, 1e-2f);
  }
}

TEST(CanvasScalerTest, AnOutermostCanvasUnderPlainObjectsFitsTheScreenOneInsideACanvasDoesNot) {
  testing_support::UiHarness h(540, 960);
  // A screen that holds world sprites and its own buttons: a plain object with a canvas inside.
  eng::GameObject* screen = h.Create("Screen");
  eng::GameObject* ui = MakeCanvas(h.engine(), "UI");
  ui->SetParent(screen);
  eng::GameObject* inner = MakeCanvas(h.engine(), "Inner");
  inner->SetParent(ui);
  // A size far from the screen's, so a nested canvas wrongly fitted to the screen would show at
  // once.
  inner->transform().SetSizeDelta({100, 100});
  h.Step();
  const eng::Rect world = ui->transform().worldRect();
  EXPECT_NEAR(world.x, 0, 1e-3f);
  EXPECT_NEAR(world.y, 0, 1e-3f);
  EXPECT_NEAR(world.width, 540, 1e-2f);
  EXPECT_NEAR(world.height, 960, 1e-2f);
  EXPECT_NEAR(inner->transform().rectSize().x, 100, 1e-3f) << "a canvas inside another keeps its rectangle";
}

TEST(CanvasScalerTest, ExpandAndShrinkAndConstantPixelSize) {
  eng::CanvasScaler s;
  // Expand takes the smaller of the two factors, 1 and 1.25, and Shrink the larger. Both checks
  // rely on the scaler's default mode, which follows the screen size.
  s.screenMatchMode = eng::CanvasScaler::ScreenMatchMode::Expand;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({1080, 2400}), 1.0f);
  s.screenMatchMode = eng::CanvasScaler::ScreenMatchMode::Shrink;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({1080, 2400}), 1.25f);
  s.uiScaleMode = eng::CanvasScaler::ScaleMode::ConstantPixelSize;
  // In constant pixel size mode the screen no longer counts, and the factor set here comes back
  // unchanged.
  s.scaleFactor = 2;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({1080, 2400}), 2.0f);
}

}  // namespace
