// What the player sees of the wardrobe beyond its rules: the tab row's tap areas, the stage
// arrows on entering, the marked open tab, the closed-list hint, the dimmed undo button and
// the coin label that fits its box.
#include <limits>

#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/wardrobe/CoinLabelFit.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;

// These tests look at the wardrobe as the player meets it: which object a point on the screen
// would click, where the highlight stands, how strongly the undo button is drawn and whether the
// coin text fits. Geometry is compared as world rectangles, so a step comes before measurements
// that need a fresh layout. Paging leaves the arrows hidden, and the tests use that as the
// starting state for entering the screen again. The abbreviation of large numbers is tested alone,
// then through the label.
class WardrobeViewTest : public GameSceneFixture {
 protected:
  void SetUp() override { StartGame(); }

  eng::GameObject* Obj(const std::string& rest) { return engine().Find(WardrobePath(rest)); }
  // The object a tap at the screen point would click.
  eng::GameObject* ClickedAt(glm::vec2 p) {
    // Turns the raycast result into the object that handles the click, so it can be compared
    // directly with a tab or an arrow.
    return eng::FindHandlerReceiver<eng::PointerClickHandler>(
        engine().Service<eng::EventSystem>().Raycast(p));
  }
  static glm::vec2 Centre(const eng::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
  std::vector<game::CategoryButton*> ShownTabs() {
    std::vector<game::CategoryButton*> out;
    // Empty entries are skipped, and activeInHierarchy also leaves out tabs whose parent is
    // switched off.
    for (auto& t : gm().categoryButtons)
      if (t && t->gameObject().activeInHierarchy()) out.push_back(t.get());
    return out;
  }
  // Expects to start at stage 0: three taps reach stage 3 and hide the forward arrow, three more
  // return to 0 and hide the back arrow. A failed ASSERT here ends this helper, not the test that
  // called it.
  void PageToTheEndAndBack() {
    for (int i = 0; i < 3; ++i) Tap(WardrobePath("BottomPanel/ArrowRight"));
    for (int i = 0; i < 3; ++i) Tap(WardrobePath("BottomPanel/ArrowLeft"));
    ASSERT_FALSE(Obj("BottomPanel/ArrowLeft")->activeSelf());
    ASSERT_FALSE(Obj("BottomPanel/ArrowRight")->activeSelf());
  }
};

TEST_F(WardrobeViewTest, EveryTabIsTappableToItsEdgesAndTheArrowsStandApart) {
  // Measured once before the loop, so the arrows are taken to keep their places through the
  // stages.
  const eng::Rect left = Obj("BottomPanel/ArrowLeft")->transform().worldRect();
  const eng::Rect right = Obj("BottomPanel/ArrowRight")->transform().worldRect();
  for (int stage = 0; stage < 4; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    gm().SetStageWithNum(stage);
    h.Step();
    for (game::CategoryButton* tab : ShownTabs()) {
      const eng::Rect r = tab->transform().worldRect();
      const float y = r.y + r.height / 2;
      // Probes two units inside both ends as well as the centre. A neighbour or an arrow lying
      // over the edge of a tab would take the tap there while the centre still worked.
      for (glm::vec2 p : {glm::vec2(r.x + 2, y), glm::vec2(r.x + r.width - 2, y), Centre(r)})
        EXPECT_EQ(ClickedAt(p), &tab->gameObject()) << tab->category->name << " at " << p.x;
      EXPECT_TRUE(r.x >= left.x + left.width && r.x + r.width <= right.x)
          << tab->category->name << " overlaps an arrow";
    }
  }
  EXPECT_EQ(ClickedAt(Centre(left)), Obj("BottomPanel/ArrowLeft"));
  EXPECT_EQ(ClickedAt(Centre(right)), Obj("BottomPanel/ArrowRight"));
}

TEST_F(WardrobeViewTest, BothArrowsAreBackWheneverTheWardrobeIsEntered) {
  // Starts with both arrows hidden, so finding them shown afterwards must be the effect of
  // entering.
  PageToTheEndAndBack();
  // Entered again without a scene load, as the town map shows the wardrobe panel.
  Obj("")->SetActive(false);
  h.Step();
  Obj("")->SetActive(true);
  h.Step();
  EXPECT_TRUE(Obj("BottomPanel/ArrowLeft")->activeSelf());
  EXPECT_TRUE(Obj("BottomPanel/ArrowRight")->activeSelf());
  // The arrows keep their own rule: the back arrow at stage 0 pages nowhere and hides.
  Tap(WardrobePath("BottomPanel/ArrowLeft"));
  EXPECT_FALSE(Obj("BottomPanel/ArrowLeft")->activeSelf());
  EXPECT_TRUE(Obj("BottomPanel/ArrowRight")->activeSelf());

  // Hides the forward arrow once more, so that the return by way of the menu is tested from the
  // same kind of state as the switch off and on above.
  for (int i = 0; i < 3; ++i) Tap(WardrobePath("BottomPanel/ArrowRight"));
  ASSERT_FALSE(Obj("BottomPanel/ArrowRight")->activeSelf());
  LeaveAndReturn();  // from the menu
  EXPECT_TRUE(Obj("BottomPanel/ArrowLeft")->activeSelf());
  EXPECT_TRUE(Obj("BottomPanel/ArrowRight")->activeSelf());
}

TEST_F(WardrobeViewTest, TheOpenTabIsMarkedAndAClosedListShowsAHint) {
  eng::GameObject* mark = Obj("BottomPanel/TabHighlight");
  eng::GameObject* hint = Obj("BottomPanel/ClosedHint");
  eng::GameObject* bar = Obj("BottomPanel/Scrollbar");
  // Names the tab whose centre lies within half a unit of the highlight's centre. It gives an
  // empty string when the highlight is off and "?" when it stands over no shown tab, so a
  // misplaced mark is not mistaken for a missing one.
  auto markedTab = [&]() -> std::string {
    if (!mark->activeInHierarchy()) return "";
    for (game::CategoryButton* t : ShownTabs())
      if (glm::length(Centre(t->transform().worldRect()) - Centre(mark->transform().worldRect())) < 0.5f)
        return t->category->name;
    return "?";
  };
  h.Step();
  EXPECT_EQ(markedTab(), "dress");
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_EQ(Tab("dress")->img->sprite, Tab("dress")->category->off) << "the tab keeps its own art";
  // Siblings are drawn in order, so the lower index puts the highlight underneath and the tab's
  // art stays visible.
  EXPECT_LT(mark->GetSiblingIndex(), Obj("BottomPanel/Tabs")->GetSiblingIndex())
      << "the highlight stands behind the tab row";

  Tap(Tab("dress")->gameObject().Path());  // close the list
  h.Step();
  EXPECT_EQ(markedTab(), "");
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_FALSE(bar->activeSelf()) << "no scroll handle over an empty panel";

  Tap(Tab("shoes")->gameObject().Path());
  // No extra step comes between the tap and this check, unlike above: a mark that waited for a
  // later frame would be caught.
  EXPECT_EQ(markedTab(), "shoes") << "marked in the frame the list opens";
  EXPECT_FALSE(hint->activeSelf());
  Tap(WardrobePath("BottomPanel/ArrowRight"));
  EXPECT_EQ(markedTab(), "hair") << "a stage opens its first list, and the mark follows at once";
}

TEST_F(WardrobeViewTest, UndoIsDimmedWhileThereIsNothingToUndoAndStillTakesTaps) {
  auto* undo = Obj("SideButtons/UndoButton")->GetComponent<eng::Image>();
  h.Step();
  // Dimming is read from the alpha. Any value below 1 counts, so the exact strength can change
  // without touching the test.
  EXPECT_LT(undo->color.a, 1.0f) << "the default hair is no undo step";
  Tap(undo->gameObject().Path());  // nothing to undo: nothing happens, no harm done
  EXPECT_LT(undo->color.a, 1.0f);

  Tap(ShownItemButtons().front()->gameObject().Path());
  h.Step();
  EXPECT_EQ(undo->color.a, 1.0f);
  Tap(undo->gameObject().Path());
  h.Step();
  EXPECT_LT(undo->color.a, 1.0f);
  EXPECT_FALSE(Layer("dress")->gameObject().activeSelf()) << "the tap undid the dress";

  Tap(ShownItemButtons().front()->gameObject().Path());
  LeaveAndReturn();  // steps of the wardrobe that was left are never acted on
  h.Step();
  // Looked up again because the image found at the top belongs to the scene that was left.
  EXPECT_LT(Obj("SideButtons/UndoButton")->GetComponent<eng::Image>()->color.a, 1.0f);
}

// Digits are cut off, not rounded: 12345 gives 12.3K and 999999 stays 999K instead of becoming 1M.
// A tenth of zero is dropped, so 1050 is 1K, and from three leading digits on there is no decimal,
// as in 123K.
TEST(AbbreviateCount, KeepsFourCharactersAndNeverRoundsUp) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"},        {999, "999"},         {1000, "1K"},     {1050, "1K"},
      {1234, "1.2K"},  {12345, "12.3K"},     {123456, "123K"}, {999999, "999K"},
      {1000000, "1M"}, {2147483647, "2.1B"}, {-2500, "-2.5K"}, {9223372036854775807LL, "9.2E"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(game::AbbreviateCount(value), text) << value;
  // The smallest long long has no positive counterpart, so simply negating it before scaling would
  // overflow.
  EXPECT_EQ(game::AbbreviateCount(std::numeric_limits<long long>::min()), "-9.2E");
}

TEST_F(WardrobeViewTest, TheCoinLabelFitsItsBoxWhateverTheBalance) {
  eng::Text* label = gm().moneyCount.get();
  ASSERT_NE(label, nullptr);
  // Read before a long number is shown, while the label still has its full size.
  const int fullSize = label->fontSize;
  const float width = label->transform().rectSize().x;
  // Measures the text as one unbroken line by letting it overflow for a moment. The wrap mode is
  // put back so that measuring does not alter the label under test.
  auto measured = [&] {
    auto wrap = label->horizontalOverflow;
    label->horizontalOverflow = eng::Text::HorizontalWrapMode::Overflow;
    float w = label->preferredSize().x;
    label->horizontalOverflow = wrap;
    return w;
  };
  struct Case {
    const char* written;
    const char* shown;  // nullptr: the digits, maybe smaller
  };
  // The short "250" comes last on purpose of order: after longer balances may have shrunk the
  // font, it must return to full size.
  for (const Case& c : {Case{"100", "100"}, Case{"123456", nullptr}, Case{"2147483647", "2.1B"},
                        Case{"9999999", nullptr}, Case{"250", "250"}}) {
    SCOPED_TRACE(c.written);
    // Writes the label directly, leaving the wallet alone. The fitting happens in the step that
    // follows.
    label->text = c.written;
    h.Step();
    EXPECT_EQ(label->text, c.shown ? c.shown : c.written);
    EXPECT_LE(measured(), width) << "the balance runs out of its box";
    // Applies to "100" and "250". "2.1B" has four characters, so its size is left open.
    if (c.shown && std::string(c.shown).size() <= 3) {
      EXPECT_EQ(label->fontSize, fullSize) << "a short one keeps the full size";
    }
  }
}

}  // namespace
