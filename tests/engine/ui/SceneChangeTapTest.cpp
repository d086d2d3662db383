// A press never carries from one scene into the next: neither a press held while the scene
// changes, nor one that arrives before the new scene has been on screen.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "tests/engine/ui/TapRecorder.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

namespace {

using Journal = std::vector<std::string>;
using eng::PointerEvent;

class SceneChangeTapTest : public ::testing::Test {
 protected:
  SceneChangeTapTest() {
    // Both scenes hold one full-screen tappable widget at the same place.
    for (int n : {0, 1}) {
      h.engine().RegisterScene(n, [this, n](eng::Engine& e, std::string&) {
        auto canvas = e.CreateDetached("Canvas");
        canvas->transform().MakeRect();
        canvas->AddComponent<eng::CanvasScaler>();
        canvas->AddComponent<eng::Canvas>();
        auto* img =
            testing_support::MakeImage(e, canvas.get(), n == 0 ? "Play" : "Item", {0, 0}, {1080, 1920});
        img->gameObject().AddComponent<ui_test::TapRecorder>()->journal = &j;
        return std::vector<std::shared_ptr<eng::GameObject>>{canvas};
      });
    }
    h.engine().LoadScene(0);
    h.Step();
  }
  void Push(PointerEvent::Type t) { h.engine().input().PushPointer(t, {500, 500}); }

  testing_support::UiHarness h;
  Journal j;
};

TEST_F(SceneChangeTapTest, APressOnTheFirstSceneTapsAtOnce) {
  h.TapPoint(500, 500);
  EXPECT_EQ(j, (Journal{"Play.down", "Play.up", "Play.click"}));
}

TEST_F(SceneChangeTapTest, APressHeldAcrossALoadClicksNothingInTheNewScene) {
  Push(PointerEvent::Type::Down);
  h.engine().LoadScene(1);
  h.Step();  // pressed on Play; the game scene replaces the menu at the end of the frame
  Push(PointerEvent::Type::Move);
  Push(PointerEvent::Type::Up);
  h.Step(3);
  EXPECT_EQ(j, (Journal{"Play.down"})) << "the release reached nothing in the new scene";
  h.TapPoint(500, 500);  // the next press is an ordinary one
  EXPECT_EQ(j, (Journal{"Play.down", "Item.down", "Item.up", "Item.click"}));
}

TEST_F(SceneChangeTapTest, PressesGatheredBeforeTheNewSceneWasShownAreIgnored) {
  for (int frame = 0; frame < eng::EventSystem::kStaleFrames; ++frame) {
    SCOPED_TRACE(frame);
    j.clear();
    h.engine().LoadScene(1);
    h.Step();  // the load; the player still sees the old picture
    h.Step(frame);
    // A fast second tap, pressed and released within one frame, as SDL queues them.
    Push(PointerEvent::Type::Down);
    Push(PointerEvent::Type::Up);
    h.Step();
    EXPECT_TRUE(j.empty()) << "a tap aimed at the old scene reached the new one";
    EXPECT_FALSE(h.engine().Service<eng::EventSystem>().ignoringPress());
  }
  h.engine().LoadScene(1);
  h.Step(1 + eng::EventSystem::kStaleFrames);
  h.TapPoint(500, 500);
  EXPECT_EQ(j, (Journal{"Item.down", "Item.up", "Item.click"})) << "once the scene is shown, taps count";
}

TEST_F(SceneChangeTapTest, AStalePressHeldOverSeveralFramesIsIgnoredUntilItEnds) {
  h.engine().LoadScene(1);
  h.Step();
  Push(PointerEvent::Type::Down);
  h.Step(4);
  Push(PointerEvent::Type::Move);
  h.Step();
  Push(PointerEvent::Type::Up);
  h.Step();
  EXPECT_TRUE(j.empty());
}

}  // namespace
