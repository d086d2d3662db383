#include <gtest/gtest.h>

#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "tests/engine/ui/TapRecorder.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

using testing_support::MakeCanvas;
using testing_support::MakeImage;
using testing_support::MakeRect;

namespace {

class ScrollRectTest : public ::testing::Test {
 protected:
  testing_support::UiHarness h;
  eng::GameObject* canvas = MakeCanvas(h.engine());

  // A 400 x 400 vertical view at `pos` whose content (400 x contentHeight) starts at the top.
  eng::ScrollRect* View(const std::string& name, glm::vec2 pos, float contentHeight) {
    eng::Image* view = MakeImage(h.engine(), canvas, name, pos, {400, 400}, {1, 1, 1, 1});
    view->gameObject().AddComponent<eng::RectMask>();
    eng::GameObject* content =
        MakeRect(h.engine(), &view->gameObject(), "Content", {0, 0}, {400, contentHeight});
    content->transform().SetAnchors({0, 1}, {0, 1});
    content->transform().SetPivot({0, 1});
    content->transform().SetAnchoredPosition({0, 0});
    auto* s = view->gameObject().AddComponent<eng::ScrollRect>();
    s->content = content;
    s->horizontal = false;
    s->inertia = false;
    return s;
  }
  float ContentTop(eng::ScrollRect* s) { return s->content->transform().worldRect().max().y; }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinTheViewport) {
  eng::ScrollRect* s = View("View", {100, 100}, 1200);
  h.Step();
  EXPECT_FLOAT_EQ(s->normalizedPosition().y, 1.0f);  // top of the content in view
  EXPECT_FLOAT_EQ(ContentTop(s), 500.0f);

  h.Drag({300, 200}, {300, 400}, 4);  // finger up 200: content up 200
  EXPECT_FLOAT_EQ(ContentTop(s), 700.0f);
  EXPECT_FLOAT_EQ(s->normalizedPosition().y, 0.75f);

  h.Drag({300, 200}, {300, 1000}, 4);  // far past the end: clamped at the bottom
  EXPECT_FLOAT_EQ(s->normalizedPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(ContentTop(s), 1300.0f);

  h.Drag({300, 490}, {300, -400}, 3);  // back down past the top: clamped
  EXPECT_FLOAT_EQ(s->normalizedPosition().y, 1.0f);
}

TEST_F(ScrollRectTest, DragStartingOnAButtonScrollsAndDoesNotClick) {
  eng::ScrollRect* s = View("View", {100, 100}, 1200);
  std::vector<std::string> j;
  eng::Image* item = MakeImage(h.engine(), s->content.get(), "Item", {0, 1000}, {400, 200});
  item->gameObject().AddComponent<ui_test::TapRecorder>()->journal = &j;
  h.Step();
  h.Drag({300, 400}, {300, 450}, 5);
  EXPECT_EQ(j, (std::vector<std::string>{"Item.down", "Item.up"}));
  EXPECT_FLOAT_EQ(ContentTop(s), 550.0f);

  j.clear();
  h.Drag({300, 400}, {300, 404}, 2);  // below the drag threshold: still a tap
  EXPECT_EQ(j, (std::vector<std::string>{"Item.down", "Item.up", "Item.click"}));
}

TEST_F(ScrollRectTest, DisabledViewDoesNotDragButTakesPositionsFromCode) {
  eng::ScrollRect* s = View("View", {100, 100}, 1200);
  s->SetEnabled(false);
  h.Step();
  h.Drag({300, 200}, {300, 400}, 4);
  EXPECT_FLOAT_EQ(ContentTop(s), 500.0f);
  s->SetNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(ContentTop(s), 900.0f);
}

TEST_F(ScrollRectTest, ValueChangesReportOnlyRealMoves) {
  eng::ScrollRect* s = View("View", {100, 100}, 1200);
  h.Step();
  std::vector<float> seen;
  s->onValueChanged.Add([&](glm::vec2 p) { seen.push_back(p.y); });
  s->SetNormalizedPosition({0, 0.5f});
  s->SetNormalizedPosition({0, 0.5f});
  s->SetNormalizedPosition({0, 0.50001f});
  h.Step(3);
  EXPECT_EQ(seen, (std::vector<float>{0.5f}));
}

TEST_F(ScrollRectTest, TwoViewsThatFollowEachOtherSettle) {
  eng::ScrollRect* a = View("A", {100, 100}, 1200);
  eng::ScrollRect* b = View("B", {600, 100}, 2000);  // different length: same normalized place
  int aEvents = 0, bEvents = 0;
  a->onValueChanged.Add([&](glm::vec2 p) {
    ++aEvents;
    b->SetNormalizedPosition(p);
  });
  b->onValueChanged.Add([&](glm::vec2 p) {
    ++bEvents;
    a->SetNormalizedPosition(p);
  });
  h.Step();
  aEvents = bEvents = 0;

  h.Drag({300, 200}, {300, 400}, 4);
  EXPECT_NEAR(b->normalizedPosition().y, 0.75f, 1e-4f);
  EXPECT_NEAR(ContentTop(b), 500.0f + 0.25f * 1600.0f, 0.02f);
  EXPECT_EQ(bEvents, aEvents) << "each move of A is copied once to B, and B's copy is not echoed";
  EXPECT_GT(aEvents, 0);
  const int after = aEvents;
  h.Step(5);
  EXPECT_EQ(aEvents, after) << "nothing keeps moving once settled";

  h.Drag({800, 200}, {800, 300}, 2);  // now drag B
  EXPECT_NEAR(a->normalizedPosition().y, b->normalizedPosition().y, 1e-4f);
}

TEST_F(ScrollRectTest, ScrollbarAndViewFollowEachOther) {
  eng::ScrollRect* s = View("View", {100, 100}, 1200);
  eng::GameObject* track = MakeRect(h.engine(), canvas, "Bar", {520, 100}, {20, 400});
  eng::GameObject* handle = &MakeImage(h.engine(), track, "Handle", {0, 0}, {0, 0})->gameObject();
  auto* bar = track->AddComponent<eng::Scrollbar>();
  bar->handleRect = handle;
  bar->direction = eng::Scrollbar::Direction::BottomToTop;
  s->verticalScrollbar = bar;
  h.Step();
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_NEAR(bar->size(), 400.0f / 1200.0f, 1e-5f);

  bar->SetValue(0.0f);
  EXPECT_FLOAT_EQ(s->normalizedPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(ContentTop(s), 1300.0f);
  h.Step();
  EXPECT_NEAR(handle->transform().worldRect().y, 100.0f, 0.01f) << "handle at the bottom of the track";

  h.Drag({300, 400}, {300, 200}, 4);  // content down 200
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);

  // Dragging the handle (400 / 3 long) to the top of the track scrolls the content to its top.
  const glm::vec2 grip = handle->transform().worldRect().center();
  h.Drag(grip, grip + glm::vec2(0, 400), 4);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  EXPECT_FLOAT_EQ(s->normalizedPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(ContentTop(s), 500.0f);
}

TEST_F(ScrollRectTest, InertiaCarriesAFlickOnAndThenStops) {
  eng::ScrollRect* s = View("View", {100, 100}, 4000);
  s->inertia = true;
  h.Step();
  h.Drag({300, 150}, {300, 450}, 3);  // 100 pixels per frame
  const float released = ContentTop(s);
  h.Step(5);
  EXPECT_GT(ContentTop(s), released + 50.0f);
  h.StepSeconds(10);
  const float rest = ContentTop(s);
  h.Step(10);
  EXPECT_FLOAT_EQ(ContentTop(s), rest);
  EXPECT_EQ(s->velocity(), glm::vec2(0.0f));
}

// The wheel over a view: one notch moves the content by scrollSensitivity; a sideways-only
// view takes the wheel's up/down as left/right, and sideways swipes as they come.
TEST_F(ScrollRectTest, WheelAndSwipesScrollTheViewUnderThePointer) {
  eng::ScrollRect* v = View("Vertical", {100, 100}, 1200);
  v->scrollSensitivity = 100;
  h.Step();
  auto wheel = [&](glm::vec2 at, glm::vec2 delta) {
    h.engine().input().PushScroll(at, delta);
    h.Step();
  };
  wheel({300, 300}, {0, -1});  // wheel down: what lies below comes into view
  EXPECT_FLOAT_EQ(ContentTop(v), 600.0f);
  wheel({300, 300}, {0, 3});  // up past the top: clamped
  EXPECT_FLOAT_EQ(ContentTop(v), 500.0f);
  wheel({900, 900}, {0, -1});  // not over the view
  EXPECT_FLOAT_EQ(ContentTop(v), 500.0f);
  wheel({300, 300}, {0, -0.25f});  // a touchpad's fraction of a notch
  EXPECT_FLOAT_EQ(ContentTop(v), 525.0f);

  // A horizontal list: 400 wide view, 1000 wide content starting at the left.
  eng::Image* view = MakeImage(h.engine(), canvas, "Row", {100, 1000}, {400, 300}, {1, 1, 1, 1});
  eng::GameObject* content = MakeRect(h.engine(), &view->gameObject(), "Content", {0, 0}, {1000, 300});
  content->transform().SetAnchors({0, 0}, {0, 0});
  content->transform().SetPivot({0, 0});
  auto* row = view->gameObject().AddComponent<eng::ScrollRect>();
  row->content = content;
  row->vertical = false;
  row->inertia = false;
  row->scrollSensitivity = 100;
  h.Step();
  auto left = [&] { return content->transform().worldRect().min().x; };
  ASSERT_FLOAT_EQ(left(), 100.0f);
  wheel({300, 1100}, {0, -2});  // wheel down: scrolls right, the content moves left
  EXPECT_FLOAT_EQ(left(), -100.0f);
  wheel({300, 1100}, {0, 1});  // wheel up: back to the left
  EXPECT_FLOAT_EQ(left(), 0.0f);
  wheel({300, 1100}, {1.5f, 0});  // a swipe to the right
  EXPECT_FLOAT_EQ(left(), -150.0f);
  wheel({300, 1100}, {0, -20});  // far past the end: clamped at the right edge
  EXPECT_FLOAT_EQ(left(), -500.0f);
  EXPECT_FLOAT_EQ(row->normalizedPosition().x, 1.0f);

  row->SetEnabled(false);
  wheel({300, 1100}, {0, 5});
  EXPECT_FLOAT_EQ(left(), -500.0f) << "a disabled view does not scroll";
}

}  // namespace
