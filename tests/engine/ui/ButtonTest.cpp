/*
 * Drives buttons through pointer input and checks pressed sprites, click listeners and bindings
 * read from scene files. Input is queued on the engine and takes effect when a frame is stepped,
 * so the checks come after a Step or a tap. For the bindings, a test writes JSON into the
 * harness's temporary directory, loads it, and reads what the bound operations recorded in Tally.
 * The fixture supplies a fresh harness and canvas to each test and registers Tally before a scene
 * can name it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene_io/SceneFile.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

using testing_support::MakeButton;
using testing_support::MakeCanvas;
using testing_support::MakeSolidSprite;

namespace {

// A target for scene-file bindings.
class Tally : public eng::Component {
 public:
  // One entry per operation call, in call order and with its argument, so a test can compare the
  // whole history at once.
  std::vector<std::string> calls;
  void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
  void Pick(eng::GameObject* g) { calls.push_back("Pick " + (g ? g->Path() : std::string("none"))); }
  // The strings given here are what a scene file writes under "operation"; a name that is not
  // listed makes the load fail.
  static void Describe(eng::TypeBuilder<Tally>& t) {
    t.Operation("Add", &Tally::Add);
    t.Operation("Pick", &Tally::Pick);
  }
};

class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() { eng::RegisterTypes<Tally>(); }
  testing_support::UiHarness h;
  // Has to stay below h: members are initialized in the order of declaration, and this initializer
  // already uses the engine.
  eng::GameObject* canvas = MakeCanvas(h.engine());

  // Steps one frame after queuing the event, so press and release fall into separate frames and
  // the pressed state can be looked at in between.
  void Press(glm::vec2 p) {
    h.engine().input().PushPointer(eng::PointerEvent::Type::Down, p);
    h.Step();
  }
  void Release(glm::vec2 p) {
    h.engine().input().PushPointer(eng::PointerEvent::Type::Up, p);
    h.Step();
  }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the caller loads it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(h.tempDir() / rel) << text; }
};

TEST_F(ButtonTest, PressedSpriteShowsWhilePressedAndReleaseRestoresTheImage) {
  eng::Button* b = MakeButton(h.engine(), canvas, "Item", {100, 100}, {200, 200});
  auto off = MakeSolidSprite(4, 4, {0, 0, 255, 255});
  auto on = MakeSolidSprite(4, 4, {255, 0, 0, 255});
  auto* img = b->gameObject().GetComponent<eng::Image>();
  img->sprite = off;
  b->spriteState.pressedSprite = on;
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  h.Step();

  Press({200, 200});
  EXPECT_TRUE(b->isPressed());
  // The swap shows in activeSprite() alone; the sprite field keeps the image's own picture, which
  // is what the release goes back to.
  EXPECT_EQ(img->activeSprite(), on);
  EXPECT_EQ(img->sprite, off) << "the swap does not replace the image's own sprite";
  auto frame = h.Capture();
  EXPECT_EQ(frame->GetPixel(200, 200), (eng::Color32{255, 0, 0, 255}));

  Release({200, 200});
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(img->activeSprite(), off);
  EXPECT_EQ(h.Capture()->GetPixel(200, 200), (eng::Color32{0, 0, 255, 255}));
  EXPECT_EQ(clicks, 1);

  // Released elsewhere: the pressed look ends too, without a click.
  Press({200, 200});
  Release({900, 900});
  EXPECT_EQ(img->activeSprite(), off);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersCanBeRemovedAndNonInteractableButtonsDoNotClick) {
  eng::Button* b = MakeButton(h.engine(), canvas, "B", {0, 0}, {300, 300});
  int a = 0, c = 0;
  auto idA = b->onClick.AddListener([&] { ++a; });
  b->onClick.AddListener([&] { ++c; });
  h.Step();
  h.TapPoint(150, 150);
  EXPECT_TRUE(b->onClick.RemoveListener(idA));
  h.TapPoint(150, 150);
  // The first tap reached both listeners and the second only the remaining one, hence 1 and 2.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 2);

  b->interactable = false;
  h.TapPoint(150, 150);
  // Switched back on before the group is switched off, so that the next tap is blocked by the
  // CanvasGroup alone.
  b->interactable = true;
  auto* group = canvas->AddComponent<eng::CanvasGroup>();
  group->interactable = false;
  h.TapPoint(150, 150);
  EXPECT_EQ(c, 2);
  group->interactable = true;
  h.TapPoint(150, 150);
  EXPECT_EQ(c, 3);
}

TEST_F(ButtonTest, SceneBindingsCallOperationsAndCopiesBindToThemselves) {
  Write("ui.json", R"({"objects": [
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
     "children": [
       {"name": "Manager", "components": [{"type": "Tally"}]},
       {"name": "Tab", "rect": {"anchors": [0, 0, 0, 0], "pivot": [0, 0], "sizeDelta": [200, 200]},
        "components": [
          {"type": "Image", "color": "#ff0000"},
          {"type": "Tally"},
          {"type": "Button", "transition": 2, "onClick": [
            {"target": "Canvas/Manager", "component": "Tally", "operation": "Add", "arg": {"int": 3}},
            {"target": "Canvas/Tab", "component": "Tally", "operation": "Pick", "arg": {"object": "Canvas/Tab"}}
          ]}]}
     ]}]})");
  ASSERT_TRUE(eng::SceneFile::LoadAdditive(h.engine(), h.tempDir(), "ui.json"));
  eng::GameObject* tab = h.engine().Find("Canvas/Tab");
  ASSERT_NE(tab, nullptr);
  auto* manager = h.engine().Find("Canvas/Manager")->GetComponent<Tally>();

  eng::GameObject* copy = h.engine().Instantiate(*tab, tab->parent());
  // The new name gives the copy a path of its own, by which it is tapped below and which Pick
  // records.
  copy->SetName("Copy");
  // The tab is 200 wide, so moving the copy by 500 keeps the two apart and each tap hits just one
  // of them.
  copy->transform().SetAnchoredPosition({500, 0});
  int listenerCalls = 0;
  tab->GetComponent<eng::Button>()->onClick.AddListener([&] { ++listenerCalls; });
  h.Step();

  ASSERT_TRUE(h.Tap("Canvas/Tab"));
  ASSERT_TRUE(h.Tap("Canvas/Copy"));
  EXPECT_EQ(manager->calls, (std::vector<std::string>{"Add 3", "Add 3"}));
  EXPECT_EQ(tab->GetComponent<Tally>()->calls, (std::vector<std::string>{"Pick Canvas/Tab"}));
  // References to the copied object itself now point at the copy, both as target and as argument,
  // while Manager lies outside it and is shared, which is why it counted "Add 3" twice.
  EXPECT_EQ(copy->GetComponent<Tally>()->calls, (std::vector<std::string>{"Pick Canvas/Copy"}));
  EXPECT_EQ(listenerCalls, 1) << "listeners added in code stay with the original";
}

TEST_F(ButtonTest, BindingToAMissingOperationIsALoadError) {
  Write("bad.json", R"({"objects": [
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
     "children": [
       {"name": "Manager", "components": [{"type": "Tally"}]},
       {"name": "B", "rect": {}, "components": [{"type": "Image"}, {"type": "Button", "onClick": [
         {"target": "Canvas/Manager", "component": "Tally", "operation": "Missing"}]}]}]}]})");
  std::string error;
  // Target and component both exist, so the unknown operation is the only cause of failure. Build
  // then returns no roots, and its message must name the operation as well as the onClick field.
  auto roots = eng::SceneFile::Build(h.engine(), h.tempDir(), "bad.json", error);
  EXPECT_TRUE(roots.empty());
  EXPECT_NE(error.find("Missing"), std::string::npos) << error;
  EXPECT_NE(error.find("onClick"), std::string::npos) << error;
}

}  // namespace
