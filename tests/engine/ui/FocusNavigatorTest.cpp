// Keyboard play: which controls the focus visits and in what order, what a press does, when the
// ring shows, and the cross-hair of a picture tapped at a chosen place.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/FocusNavigator.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

using testing_support::MakeButton;
using testing_support::MakeCanvas;
using testing_support::MakeImage;
using testing_support::MakeRect;

namespace {

// A picture tapped where the player aims; records the points of its clicks.
class AimedPicture : public eng::Component, public eng::PointerClickHandler, public eng::KeyboardAimTarget {
 public:
  std::vector<glm::vec2> taps;
  void OnPointerClick(eng::PointerEventData& e) override { taps.push_back(e.position); }
};

// A sparkle tapped for fun: a finger may, the keyboard passes over it.
class Sparkle : public eng::Component, public eng::PointerClickHandler, public eng::KeyboardSkipped {
 public:
  void OnPointerClick(eng::PointerEventData&) override {}
};

class FocusNavigatorTest : public ::testing::Test {
 protected:
  testing_support::UiHarness h;
  eng::GameObject* canvas = MakeCanvas(h.engine());
  eng::FocusNavigator& focus = h.engine().Service<eng::FocusNavigator>();
  std::vector<std::string> clicked;

  eng::Button* Add(const std::string& name, glm::vec2 pos, glm::vec2 size = {200, 150},
                   eng::GameObject* parent = nullptr) {
    eng::Button* b = MakeButton(h.engine(), parent ? parent : canvas, name, pos, size);
    b->onClick.AddListener([this, name] { clicked.push_back(name); });
    return b;
  }
  void Key(eng::Key k, unsigned mods = eng::kModNone) {
    h.engine().input().PushKey({k, mods, false});
    h.Step();
  }
  std::string Focused() const { return focus.focused() ? focus.focused()->name() : "none"; }
  // The focus's names from the first Tab on, `n` presses of `k`.
  std::vector<std::string> Visit(int n, eng::Key k = eng::Key::Tab, unsigned mods = eng::kModNone) {
    std::vector<std::string> seen;
    for (int i = 0; i < n; ++i) {
      Key(k, mods);
      seen.push_back(Focused());
    }
    return seen;
  }
};

using Names = std::vector<std::string>;

TEST_F(FocusNavigatorTest, TabVisitsTheControlsInReadingOrderAndWrapsRound) {
  // Made in a scrambled order; on screen: two rows of two (the second row's left one a little
  // higher than its neighbour, still the same row), and one wide control at the bottom.
  Add("BottomWide", {100, 100}, {880, 150});
  Add("SecondRight", {600, 800});
  Add("FirstRight", {600, 1500});
  Add("SecondLeft", {100, 840});
  Add("FirstLeft", {100, 1500});
  h.Step();
  // The first key only shows where the focus is; after the last control comes the first again.
  EXPECT_EQ(Visit(6),
            (Names{"FirstLeft", "FirstRight", "SecondLeft", "SecondRight", "BottomWide", "FirstLeft"}));
  EXPECT_EQ(Visit(2, eng::Key::Tab, eng::kModShift), (Names{"BottomWide", "SecondRight"}));
}

TEST_F(FocusNavigatorTest, ArrowsGoToTheNearestControlThatWay) {
  // A 3 x 2 grid of cards.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col)
      Add("R" + std::to_string(row) + "C" + std::to_string(col), {100.0f + 300 * col, 1500.0f - 300 * row});
  h.Step();
  Key(eng::Key::Tab);
  ASSERT_EQ(Focused(), "R0C0");
  const struct {
    eng::Key key;
    const char* expected;
  } steps[] = {
      {eng::Key::Right, "R0C1"}, {eng::Key::Right, "R0C2"}, {eng::Key::Right, "R0C2"},  // nothing further
      {eng::Key::Down, "R1C2"},  {eng::Key::Left, "R1C1"},  {eng::Key::Up, "R0C1"},
      {eng::Key::Down, "R1C1"},  {eng::Key::Down, "R1C1"},
  };
  for (const auto& s : steps) {
    Key(s.key);
    EXPECT_EQ(Focused(), s.expected) << "after " << eng::KeyName(s.key);
  }
}

TEST_F(FocusNavigatorTest, ReturnAndSpacePressTheFocusedControlOnly) {
  Add("A", {100, 1500});
  Add("B", {600, 1500});
  h.Step();
  Key(eng::Key::Return);
  EXPECT_TRUE(clicked.empty()) << "the key that shows the ring presses nothing";
  Key(eng::Key::Return);
  Key(eng::Key::Tab);
  Key(eng::Key::Space);
  Key(eng::Key::KeypadEnter);
  EXPECT_EQ(clicked, (Names{"A", "B", "B"}));
  h.engine().input().PushKey({eng::Key::Return, eng::kModNone, true});
  h.Step();
  EXPECT_EQ(clicked.size(), 3u) << "a held key's repeats press nothing more";
}

TEST_F(FocusNavigatorTest, TheRingShowsAfterAKeyAndHidesAtThePointer) {
  Add("A", {100, 1500});
  h.Step();
  EXPECT_FALSE(focus.ringShown());
  EXPECT_EQ(h.engine().Find("FocusRing"), nullptr) << "nothing of it exists for mouse play";
  const int x = 100 - int(1.5f * focus.ring().thickness()), row = 1920 - 1575;  // just left of A
  auto shown = [&] { return h.device().pixels()[size_t(row) * 1080 + size_t(x)]; };
  const uint32_t before = shown();
  Key(eng::Key::Tab);
  ASSERT_TRUE(focus.ringShown());
  h.Step();
  EXPECT_NE(shown(), before) << "the ring is drawn on screen around the control, outside it";
  const eng::Color32 photo = h.Capture()->GetPixel(x, row);
  EXPECT_EQ(photo.r + photo.g + photo.b, 0) << "and left out of photos of the game";
  h.TapPoint(900, 300);  // the mouse, anywhere
  EXPECT_FALSE(focus.ringShown());
  h.engine().input().PushScroll({500, 500}, {0, 1});
  h.Step();
  Key(eng::Key::Tab);
  EXPECT_TRUE(focus.ringShown());
  EXPECT_EQ(Focused(), "A") << "the focus is kept while the ring is hidden";
}

TEST_F(FocusNavigatorTest, OnlyControlsATapCouldReachAreVisited) {
  // A backdrop that takes taps anywhere behind everything is no control one moves to.
  MakeImage(h.engine(), canvas, "Backdrop", {0, 0}, {1080, 1920}, {0.2f, 0.2f, 0.2f, 1})
      ->gameObject()
      .AddComponent<AimedPicture>();
  Add("Shown", {100, 1500});
  Add("Hidden", {400, 1500})->gameObject().SetActive(false);
  Add("Disabled", {700, 1500})->interactable = false;
  Add("Invisible", {100, 1200})->gameObject().GetComponent<eng::Image>()->color.a = 0;
  auto* faded = MakeRect(h.engine(), canvas, "FadedPanel", {0, 800}, {1080, 300});
  faded->AddComponent<eng::CanvasGroup>()->interactable = false;
  Add("InFadedPanel", {100, 50}, {200, 150}, faded);
  MakeImage(h.engine(), canvas, "Sparkle", {400, 1200}, {200, 150})->gameObject().AddComponent<Sparkle>();
  h.Step();
  EXPECT_EQ(Visit(3), (Names{"Shown", "Shown", "Shown"}));
}

TEST_F(FocusNavigatorTest, APopUpOverAPanelTakesTheFocusAndGivesItBackWhenClosed) {
  Add("Menu1", {100, 1500});
  Add("Menu2", {600, 1500});
  h.Step();
  Visit(2);
  ASSERT_EQ(Focused(), "Menu2");
  // A pop-up with a backdrop over the whole screen: the menu's buttons are covered.
  auto* popup = MakeImage(h.engine(), canvas, "PopUp", {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
  Add("Ok", {400, 900}, {280, 150}, &popup->gameObject());
  Add("Cancel", {400, 600}, {280, 150}, &popup->gameObject());
  h.Step();
  EXPECT_EQ(Focused(), "Ok") << "the focused control is covered: the top-most panel's first one";
  EXPECT_EQ(Visit(2), (Names{"Cancel", "Ok"})) << "the covered menu is out of reach";
  popup->gameObject().SetActive(false);
  h.Step();
  EXPECT_EQ(Focused(), "Menu1");
}

TEST_F(FocusNavigatorTest, MovingOntoAControlOutOfItsScrollViewScrollsItIn) {
  // A view 400 high over a column of eight cards 200 apart: the last ones lie below the view.
  auto* view = MakeImage(h.engine(), canvas, "View", {100, 1000}, {300, 400});
  view->gameObject().AddComponent<eng::RectMask>();
  auto* content = MakeRect(h.engine(), &view->gameObject(), "Content", {0, -1200}, {300, 1600});
  auto* sr = view->gameObject().AddComponent<eng::ScrollRect>();
  sr->content = content;
  sr->horizontal = false;
  for (int i = 0; i < 8; ++i) Add("Card" + std::to_string(i), {50, 1450.0f - 200 * i}, {200, 150}, content);
  h.Step();
  const Names seen = Visit(8);
  EXPECT_EQ(seen.back(), "Card7");
  h.Step();
  eng::GameObject* last = h.engine().Find("Canvas/View/Content/Card7");
  const eng::Rect r = eng::ScreenRectOf(*last);
  EXPECT_GE(r.y, 1000 - 1);
  EXPECT_LE(r.y + r.height, 1400 + 1) << "scrolled into the view's window";
  Key(eng::Key::Return);
  EXPECT_EQ(clicked, Names{"Card7"});
}

TEST_F(FocusNavigatorTest, APictureIsTappedWhereTheCrossHairIsMovedTo) {
  auto* img = MakeImage(h.engine(), canvas, "Picture", {140, 800}, {800, 800});
  auto* pic = img->gameObject().AddComponent<AimedPicture>();
  Add("Below", {440, 300});
  h.Step();
  Key(eng::Key::Tab);
  ASSERT_EQ(Focused(), "Picture");
  ASSERT_TRUE(focus.aimPoint());
  EXPECT_EQ(*focus.aimPoint(), glm::vec2(540, 1200)) << "the cross-hair starts in the middle";
  Key(eng::Key::Right);
  Key(eng::Key::Right);
  Key(eng::Key::Up);
  EXPECT_EQ(Focused(), "Picture") << "arrows move the cross-hair, not the focus";
  Key(eng::Key::Return);
  ASSERT_EQ(pic->taps.size(), 1u);
  EXPECT_EQ(pic->taps[0], glm::vec2(640, 1250)) << "a sixteenth of the picture per step";
  for (int i = 0; i < 20; ++i) Key(eng::Key::Left);
  Key(eng::Key::Space);
  EXPECT_EQ(pic->taps.back(), glm::vec2(140, 1250)) << "kept on the picture";
  Key(eng::Key::Tab);
  EXPECT_EQ(Focused(), "Below");
  EXPECT_FALSE(focus.aimPoint());
}

TEST_F(FocusNavigatorTest, ShortcutKeysAreLeftToTheGame) {
  Add("A", {100, 1500});
  h.Step();
  std::vector<eng::KeyPress> seen;
  h.engine().AddSystem(eng::FramePhase::Input, [&] {
    for (const eng::KeyPress& k : h.engine().input().keyPresses())
      if (k.key != eng::Key::None) seen.push_back(k);
  });
  Key(eng::Key::Tab);
  Key(eng::Key('z'), eng::kModCtrl);
  Key(eng::Key::Return, eng::kModAlt);
  Key(eng::Key('c'));
  EXPECT_EQ(seen, (std::vector<eng::KeyPress>{{eng::Key('z'), eng::kModCtrl, false},
                                              {eng::Key::Return, eng::kModAlt, false},
                                              {eng::Key('c'), eng::kModNone, false}}))
      << "the navigator's own keys are consumed, the others pass";
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
