/*
 * Builds small scenes of widgets and sprites, sends pointer events to screen points and compares
 * who heard them with an expected list. The recorders write into one shared journal, so it shows
 * both the receiver and the order, and a tap that reaches no recorder leaves no entry. Each test
 * steps the engine after building its scene and before the first pointer event.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectMask.hpp"
#include "tests/engine/ui/TapRecorder.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

using testing_support::MakeCanvas;
using testing_support::MakeImage;
using ui_test::ClickOnly;
using ui_test::TapRecorder;
using Journal = std::vector<std::string>;

namespace {

class TapRoutingTest : public ::testing::Test {
 protected:
  // Declared first because members are initialised in order and canvas is built from this
  // harness's engine.
  testing_support::UiHarness h;
  Journal j;
  eng::GameObject* canvas = MakeCanvas(h.engine());

  // A widget (image + recorder) with its lower-left corner at pos.
  eng::Image* Widget(eng::GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    eng::Image* img = MakeImage(h.engine(), parent, name, pos, size);
    img->gameObject().AddComponent<TapRecorder>()->journal = &j;
    return img;
  }
};

// Back spans 100 to 500 and Front 200 to 600 both ways. Comparing the whole journal also proves
// that Back hears nothing of the tap at 300.
TEST_F(TapRoutingTest, TopmostOfOverlappingWidgetsTakesTheTap) {
  Widget(canvas, "Back", {100, 100}, {400, 400});
  Widget(canvas, "Front", {200, 200}, {400, 400});
  h.Step();
  h.TapPoint(300, 300);  // both cover it: the later sibling is drawn on top
  h.TapPoint(150, 150);  // only Back
  h.TapPoint(550, 550);  // only Front
  h.TapPoint(900, 900);  // nothing
  EXPECT_EQ(j, (Journal{"Front.down", "Front.up", "Front.click", "Back.down", "Back.up", "Back.click",
                        "Front.down", "Front.up", "Front.click"}));
}

// Parent has handlers of its own, yet must stay silent: at 150 its child lies above it, and at 550
// Cover (500 to 700) on the later canvas does.
TEST_F(TapRoutingTest, ChildIsAboveItsParentAndLaterCanvasAboveEarlier) {
  eng::Image* parent = Widget(canvas, "Parent", {0, 0}, {600, 600});
  Widget(&parent->gameObject(), "Child", {100, 100}, {100, 100});
  eng::GameObject* top = MakeCanvas(h.engine(), "Overlay");
  Widget(top, "Cover", {500, 500}, {200, 200});
  h.Step();
  h.TapPoint(150, 150);
  h.TapPoint(550, 550);
  EXPECT_EQ(j, (Journal{"Child.down", "Child.up", "Child.click", "Cover.down", "Cover.up", "Cover.click"}));
}

TEST_F(TapRoutingTest, HiddenAndNonTargetWidgetsLetTapsThroughButTransparentOnesDoNot) {
  Widget(canvas, "Below", {0, 0}, {500, 500});
  // The three widgets to be passed over share Below's rectangle and come after it, so any one that
  // still took taps would hear this one in its place.
  eng::Image* hidden = Widget(canvas, "Hidden", {0, 0}, {500, 500});
  hidden->gameObject().SetActive(false);
  eng::Image* notTarget = Widget(canvas, "NotTarget", {0, 0}, {500, 500});
  notTarget->raycastTarget = false;
  eng::Image* disabledGraphic = Widget(canvas, "DisabledGraphic", {0, 0}, {500, 500});
  disabledGraphic->SetEnabled(false);
  h.Step();
  h.TapPoint(250, 250);
  EXPECT_EQ(j, (Journal{"Below.down", "Below.up", "Below.click"}));

  j.clear();
  Widget(canvas, "Invisible", {0, 0}, {500, 500})->color = eng::Color::Clear();
  h.Step();
  h.TapPoint(250, 250);
  EXPECT_EQ(j, (Journal{"Invisible.down", "Invisible.up", "Invisible.click"}));
}

TEST_F(TapRoutingTest, FadeGroupAtZeroStaysTappableUnlessItBlocksNoRaycasts) {
  Widget(canvas, "Below", {0, 0}, {500, 500});
  eng::GameObject* group = testing_support::MakeRect(h.engine(), canvas, "Group", {0, 0}, {1080, 1920});
  auto* cg = group->AddComponent<eng::CanvasGroup>();
  cg->alpha = 0;
  Widget(group, "Faded", {0, 0}, {500, 500});
  h.Step();
  h.TapPoint(250, 250);
  EXPECT_EQ(j, (Journal{"Faded.down", "Faded.up", "Faded.click"}));

  j.clear();
  // Alpha stays 0 and only this flag changes, so it alone lets the tap through to Below.
  cg->blocksRaycasts = false;
  h.TapPoint(250, 250);
  EXPECT_EQ(j, (Journal{"Below.down", "Below.up", "Below.click"}));
}

TEST_F(TapRoutingTest, PressOnOneWidgetAndReleaseOnAnotherClicksNeither) {
  Widget(canvas, "A", {0, 0}, {300, 300});
  Widget(canvas, "B", {600, 0}, {300, 300});
  h.Step();
  // Pushed by hand because the press and the release need different points: down inside A (0 to
  // 300), up inside B (600 to 900). The Step between them puts the two in separate frames.
  h.engine().input().PushPointer(eng::PointerEvent::Type::Down, {150, 150});
  h.Step();
  h.engine().input().PushPointer(eng::PointerEvent::Type::Up, {750, 150});
  h.Step();
  // A gets its release (so a pressed look ends); no click anywhere.
  EXPECT_EQ(j, (Journal{"A.down", "A.up"}));
}

TEST_F(TapRoutingTest, ReceiverIsNearestAncestorWithAHandler) {
  eng::Image* panel = Widget(canvas, "Panel", {0, 0}, {800, 800});
  eng::GameObject* middle =
      testing_support::MakeRect(h.engine(), &panel->gameObject(), "Middle", {0, 0}, {800, 800});
  // Icon (100 to 200) is the picture under the tap, so the search for a handler climbs from it
  // past Middle to Panel.
  MakeImage(h.engine(), middle, "Icon", {100, 100}, {100, 100});  // no handler of its own
  h.Step();
  h.TapPoint(150, 150);
  EXPECT_EQ(j, (Journal{"Panel.down", "Panel.up", "Panel.click"}));
}

TEST_F(TapRoutingTest, RotatedAndScaledRectanglesAreTestedThroughTheirMatrix) {
  eng::Image* img = Widget(canvas, "Diamond", {400, 400}, {200, 200});
  // With the pivot in the middle, the square turns and scales about (500, 500) instead of its
  // corner.
  img->transform().SetPivot({0.5f, 0.5f});
  img->transform().SetAnchoredPosition({500, 500});  // centre at (500, 500)
  img->transform().SetLocalEulerAngles({0, 0, 45});
  h.Step();
  h.TapPoint(500 + 130, 500);  // inside the rotated square's corner (half diagonal ~141)
  // The turned square holds points whose x and y distances from the centre add up to at most 141:
  // 130 + 0 is inside, 90 + 90 = 180 is not.
  h.TapPoint(590, 590);        // inside the unrotated square, outside the diamond
  EXPECT_EQ(j, (Journal{"Diamond.down", "Diamond.up", "Diamond.click"}));

  j.clear();
  img->transform().SetLocalEulerAngles({0, 0, 0});
  img->transform().SetLocalScale({2, 0.5f, 1});  // 400 x 100 around the centre
  h.TapPoint(680, 500);
  // The scaled rectangle spans 450 to 550 in y, so 580 misses, though the unscaled square (400 to
  // 600) would hold it; 680 is the reverse case in x.
  h.TapPoint(500, 580);
  EXPECT_EQ(j, (Journal{"Diamond.down", "Diamond.up", "Diamond.click"}));
}

TEST_F(TapRoutingTest, TapsOutsideAMaskDoNotReachItsChildren) {
  Widget(canvas, "Below", {0, 0}, {1080, 1080});
  eng::GameObject* view = testing_support::MakeRect(h.engine(), canvas, "View", {0, 0}, {300, 300});
  view->AddComponent<eng::RectMask>();
  Widget(view, "Long", {0, 0}, {1000, 300});
  h.Step();
  h.TapPoint(150, 150);
  h.TapPoint(600, 150);  // Long reaches here, but it is clipped away
  EXPECT_EQ(j, (Journal{"Long.down", "Long.up", "Long.click", "Below.down", "Below.up", "Below.click"}));
}

TEST_F(TapRoutingTest, WorldSpritesTakeTapsWhenNoWidgetIsHitTopmostFirst) {
  eng::GameObject* cam = h.Create("Main Camera");
  cam->SetTag("MainCamera");
  // The size is half the visible height, so 1920 / (2 x 9.6) gives the 100, and world (0, 0) lands
  // on the screen's centre (540, 960).
  cam->AddComponent<eng::Camera>()->orthographicSize = 9.6f;  // 100 pixels per unit on 1920 rows
  auto sprite = testing_support::MakeSolidSprite(200, 200, {255, 0, 0, 255});  // 2 x 2 units
  auto building = [&](const std::string& name, glm::vec3 pos) {
    eng::GameObject* g = h.Create(name);
    g->transform().SetPosition(pos);
    g->AddComponent<eng::SpriteRenderer>()->sprite = sprite;
    return g->AddComponent<ClickOnly>();
  };
  ClickOnly* low = building("Low", {0, 0, 0});
  ClickOnly* high = building("High", {1, 0, 0});  // later in the hierarchy: drawn on top
  Widget(canvas, "Banner", {0, 0}, {1080, 200});
  h.Step();
  h.TapPoint(540 - 50, 960);   // world (-0.5, 0): Low only
  h.TapPoint(540 + 50, 960);   // world (0.5, 0): both; High is on top
  h.TapPoint(540 + 250, 960);  // world (2.5, 0): nothing
  h.TapPoint(540, 100);        // the banner widget covers the world
  EXPECT_EQ(low->clicks, 1);
  EXPECT_EQ(high->clicks, 1);
  EXPECT_EQ(high->last, glm::vec2(590, 960));
  EXPECT_EQ(j, (Journal{"Banner.down", "Banner.up", "Banner.click"}));

  ASSERT_TRUE(h.Tap("High"));
  EXPECT_EQ(high->clicks, 2);
}

TEST_F(TapRoutingTest, HarnessTapFailsClearlyForAHiddenObject) {
  eng::Image* img = Widget(canvas, "Gone", {0, 0}, {100, 100});
  img->gameObject().SetActive(false);
  h.Step();
  // The macro passes only if the call reports exactly one non-fatal failure holding this text, so
  // Tap must record the failure itself and not just return false. A missing path gives the same
  // message as an inactive object.
  EXPECT_NONFATAL_FAILURE(h.Tap("Canvas/Gone"), "\"Canvas/Gone\" finds no shown object");
  EXPECT_NONFATAL_FAILURE(h.Tap("Canvas/Nowhere"), "\"Canvas/Nowhere\" finds no shown object");
}

}  // namespace
