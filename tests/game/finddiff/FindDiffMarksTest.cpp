// Find the difference for every child: the marks that tell found, hinted and missed apart by
// shape, the cross of a miss, the missed differences shown when a puzzle is lost, the pictures
// played from the keyboard, and the mini-game's buttons heard. In the shipped game scene.
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/FocusNavigator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/ClickSound.hpp"
#include "game/finddiff/DifferenceObject.hpp"
#include "game/finddiff/FindDiffFlow.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/Health.hpp"
#include "game/finddiff/HintButton.hpp"
#include "game/finddiff/MissMark.hpp"
#include "game/finddiff/MissedDifferences.hpp"
#include "game/finddiff/SpotMarks.hpp"
#include "game/finddiff/Timer.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace game_test {
namespace {

using game::DifferenceObject;
using game::FindDiffManager;
using Look = game::SpotMarks::Look;

// Scene path prefix for everything the tests look up. It ends in a slash, so a name can follow
// directly, but it is a plain char pointer: one side of each join has to be a std::string.
constexpr const char* kScreen = "Canvas/FindDiff/Screen/";

// From the map into a puzzle, as a player gets there: the map's mini-game button, then Play.
class PuzzleFixture : public GameSceneFixture {
 protected:
  using GameSceneFixture::GameSceneFixture;
  // Ends with the puzzle running. The marks tests get this from SetUp, while the landscape test
  // calls it itself.
  void StartAPuzzle() {
    eng::Log::SetConsole(false);
    StartOnMap();
    Tap("Map/UI/MiniGameButton");
    h.Step(2);
    Tap(std::string(kScreen) + "StartScreen/Panel/PlayButton");
    h.Step(2);
  }
};

class FindDiffMarksTest : public PuzzleFixture {
 protected:
  void SetUp() override { StartAPuzzle(); }

  FindDiffManager& fd() { return *FindDiffManager::Of(engine()); }
  // The spots are children of the scroll rect's content, not of topObj itself, so searches and
  // taps on the top picture start from here.
  eng::GameObject* Top() { return fd().topObj->GetComponent<eng::ScrollRect>()->content.get(); }
  // Spots of the top picture in child order. The tests lean on that order: spots[0] is the first
  // to be hinted and the first to be shown as found. Children already marked for destruction are
  // skipped, as they can still be in the list.
  std::vector<DifferenceObject*> Spots() {
    std::vector<DifferenceObject*> out;
    for (auto& c : Top()->children())
      if (auto* d = c->GetComponent<DifferenceObject>(); d && !c->IsDestroyPending()) out.push_back(d);
    return out;
  }
  static Look LookOf(DifferenceObject* d) { return d->gameObject().GetComponent<game::SpotMarks>()->look(); }
  // Reads the mark's own active flag. The mark is dereferenced unchecked, so it must exist under
  // the spot even while hidden.
  static bool MarkShown(DifferenceObject* d, const char* mark) {
    return d->gameObject().Find(mark)->activeSelf();
  }
  // The look of a spot and its twin, which must agree.
  Look PairLook(DifferenceObject* d) {
    // A mismatch fails the test but does not stop it; the look of the spot passed in is returned
    // either way.
    EXPECT_EQ(LookOf(d), LookOf(d->pair.get())) << "both pictures mark a difference alike";
    return LookOf(d);
  }
  static glm::vec2 Centre(const eng::GameObject* g) { return g->transform().worldRect().center(); }
  // Finds a point where a tap is a miss: walks a grid of 20 units, starting 10 in from the corner,
  // and returns the first point that no child's rectangle contains. In a picture 100 wide it tries
  // x offsets 10, 30, 50, 70 and 90. With every grid point covered, it returns the centre.
  glm::vec2 EmptyPoint(eng::GameObject* picture) {
    const eng::Rect r = picture->transform().worldRect();
    for (float y = r.y + 10; y < r.y + r.height; y += 20)
      for (float x = r.x + 10; x < r.x + r.width; x += 20) {
        bool covered = false;
        for (auto& c : picture->children()) covered |= c->transform().worldRect().Contains({x, y});
        if (!covered) return {x, y};
      }
    return r.center();
  }
  eng::GameObject* Screen(const std::string& name) { return engine().Find(kScreen + name); }
};

TEST_F(FindDiffMarksTest, FoundHintedAndGivenUpReadByShapeAndMotion) {
  auto spots = Spots();
  ASSERT_GE(spots.size(), 3u);
  for (auto* s : spots) EXPECT_EQ(PairLook(s), Look::Hidden);
  fd().hintButton->RevealHint();
  h.Step();
  EXPECT_EQ(PairLook(spots[0]), Look::Hinted);
  EXPECT_TRUE(MarkShown(spots[0], "Hint"));
  EXPECT_FALSE(MarkShown(spots[0], "Found"));
  // The dashed ring grows and shrinks while the hint runs.
  auto* ring = spots[0]->gameObject().Find("Hint");
  // Both start outside the scales expected, so the first sample replaces them.
  float smallest = 10, largest = 0;
  for (int i = 0; i < 60; ++i) {
    h.Step();
    smallest = std::min(smallest, ring->transform().localScale().x);
    largest = std::max(largest, ring->transform().localScale().x);
  }
  EXPECT_LT(smallest, 1.02f);
  // Sampling once a step can miss the exact peak, so 80% of the growth is enough. With a growth of
  // 0.1, some sample would have to pass 1.08.
  EXPECT_GT(largest, 1.0f + game::SpotMarks::kPulseGrowth * 0.8f);

  fd().hintButton->RevealHint();  // the first hint is given up: red, and still dashed, at rest
  h.Step(10);
  EXPECT_EQ(PairLook(spots[0]), Look::GivenUp);
  EXPECT_TRUE(MarkShown(spots[0], "Hint"));
  // Compared exactly: giving up must put the scale back to 1, not leave the ring at the size the
  // pulse had reached.
  EXPECT_EQ(ring->transform().localScale().x, 1.0f);
  EXPECT_EQ(PairLook(spots[1]), Look::Hinted);

  // The tap goes to the twin in the other picture, yet the looks are read from both, so this also
  // proves that a find on either side counts for the pair.
  h.TapPoint(Centre(&spots[1]->pair->gameObject()).x, Centre(&spots[1]->pair->gameObject()).y);
  h.Step();
  EXPECT_EQ(PairLook(spots[1]), Look::Found) << "found while hinted: the tick, no dashes";
  EXPECT_TRUE(MarkShown(spots[1], "Found"));
  EXPECT_FALSE(MarkShown(spots[1], "Hint"));
  EXPECT_EQ(PairLook(spots[2]), Look::Hidden);
  EXPECT_FALSE(MarkShown(spots[2], "Found") || MarkShown(spots[2], "Hint") || MarkShown(spots[2], "Missed"));
}

TEST_F(FindDiffMarksTest, AMissLeavesACrossAtTheTapOnThePictureTappedForAMoment) {
  for (eng::GameObject* picture : {Top(), fd().bottomImg.get()}) {
    SCOPED_TRACE(picture->Path());
    const glm::vec2 p = EmptyPoint(picture);
    h.TapPoint(p.x, p.y);
    // Looked up straight after the tap, with no further step: the cross must be there already.
    eng::GameObject* mark = picture->Find("MissMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(Centre(mark).x, p.x, 1.0f);
    EXPECT_NEAR(Centre(mark).y, p.y, 1.0f);
    EXPECT_FALSE(mark->GetComponent<eng::Image>()->raycastTarget)
        << "the next tap there is a tap on the picture";
    // Runs a tenth of a second past the mark's lifetime, after which it must be gone from the
    // picture and not merely hidden.
    h.StepSeconds(game::MissMark::kSeconds + 0.1f);
    EXPECT_EQ(picture->Find("MissMark"), nullptr);
  }
}

TEST_F(FindDiffMarksTest, ALostPuzzleShowsTheMissedPairsOneByOneThenThePanel) {
  const struct {
    const char* how;
    const char* panel;
  } losses[] = {{"lives", "LoseLives"}, {"time", "LoseTime"}};
  for (const auto& loss : losses) {
    SCOPED_TRACE(loss.how);
    // Fetched anew for each loss, because the retry at the end of the round starts the puzzle
    // again.
    auto spots = Spots();
    ASSERT_GE(spots.size(), 3u);
    h.TapPoint(Centre(&spots[0]->gameObject()).x, Centre(&spots[0]->gameObject()).y);  // one found
    if (std::string(loss.how) == "lives") {
      // Nine direct calls and the tapped miss after them make ten, by which the lives must be used
      // up. Only the last goes through a real tap.
      for (int i = 0; i < 9; ++i) fd().hp->CheckCondition();
      const glm::vec2 miss = EmptyPoint(Top());
      h.TapPoint(miss.x, miss.y);
    } else {
      // Leaves almost nothing on the clock, so two steps are enough to lose by time.
      fd().hp->timer->currtime = 0.01f;
      h.Step(2);
    }
    EXPECT_FALSE(Screen(loss.panel)->activeSelf()) << "the missed pairs come first";
    const float each = game::MissedDifferences::kEachSeconds;
    // Starts at 1 because spots[0] was found. With three spots, k = 1 expects missed then hidden,
    // and k = 2 expects both missed.
    for (size_t k = 1; k < spots.size(); ++k) {
      // The k-th missed pair (spots[k]) is marked, the later ones not yet; the found one never.
      for (size_t j = 1; j < spots.size(); ++j)
        EXPECT_EQ(PairLook(spots[j]), j <= k ? Look::Missed : Look::Hidden);
      EXPECT_EQ(PairLook(spots[0]), Look::Found);
      EXPECT_FALSE(Screen(loss.panel)->activeSelf());
      if (k == 1) {
        // Nothing can be found meanwhile: the tap waits.
        h.TapPoint(Centre(&spots[2]->gameObject()).x, Centre(&spots[2]->gameObject()).y);
        // At k = 1 this spot is still unmarked, so a tap that got through would show here.
        EXPECT_FALSE(spots[2]->clicked);
      }
      // Stepping after the checks gives the last pair its full time too, before the closing wait
      // below.
      h.StepSeconds(each);
    }
    h.StepSeconds(game::MissedDifferences::kEndSeconds + 0.05f);
    EXPECT_TRUE(Screen(loss.panel)->activeSelf()) << "then the panel comes";
    EXPECT_FALSE(Screen("RevealBlocker")->activeSelf());
    // Retrying also sets up the next round: the loss by time is played in the puzzle this starts.
    Tap(std::string(kScreen) + loss.panel + "/Panel/RetryButton");
    h.Step(2);
    EXPECT_FALSE(Screen(loss.panel)->activeSelf());
    for (auto* s : Spots()) EXPECT_EQ(PairLook(s), Look::Hidden) << "the retry starts unmarked";
  }
}

TEST_F(FindDiffMarksTest, ThePicturesArePlayedFromTheKeyboard) {
  auto& focus = engine().Service<eng::FocusNavigator>();
  auto key = [&](eng::Key k) {
    engine().input().PushKey({k, eng::kModNone, false});
    h.Step();
  };
  key(eng::Key::Tab);
  // The limit makes a picture that Tab never reaches fail the assertion below instead of looping
  // forever.
  for (int i = 0; i < 30 && focus.focused() != &Top()->transform().gameObject(); ++i) key(eng::Key::Tab);
  ASSERT_EQ(focus.focused(), Top()) << "the top picture is one of the controls";
  // Must hold before the loop below dereferences the aim point.
  ASSERT_TRUE(focus.aimPoint());
  // Walk the cross-hair onto the first spot with the arrows, then press.
  DifferenceObject* spot = Spots().front();
  const glm::vec2 target = Centre(&spot->gameObject());
  for (int i = 0; i < 64; ++i) {
    // Each press moves along the axis with the greater distance left. For d = (30, -80) the
    // vertical part is larger and negative, so Down is pressed; y grows upwards.
    const glm::vec2 d = target - *focus.aimPoint();
    const eng::Rect r = spot->gameObject().transform().worldRect();
    // Anywhere inside the spot will do; the steps of the cross-hair need not meet its centre.
    if (r.Contains(*focus.aimPoint())) break;
    key(std::abs(d.x) > std::abs(d.y) ? (d.x > 0 ? eng::Key::Right : eng::Key::Left)
                                      : (d.y > 0 ? eng::Key::Up : eng::Key::Down));
  }
  // Copied before the press, so the text afterwards can be compared with it.
  const std::string lives = fd().hp->health->text;
  key(eng::Key::Return);
  EXPECT_TRUE(spot->clicked);
  EXPECT_EQ(fd().hp->health->text, lives) << "a press on the spot is no miss";
}

TEST_F(FindDiffMarksTest, EveryButtonOfTheMiniGameClicks) {
  const char* buttons[] = {"Header/HintButton", "ZoomBar/ZoomIn", "ZoomBar/ZoomOut", "Header/LeaveButton"};
  for (const char* b : buttons) {
    SCOPED_TRACE(b);
    // Counted from before the tap, so a button that sounds twice fails just like a silent one.
    const int before = Plays("click");
    Tap(kScreen + std::string(b));
    h.Step();
    EXPECT_EQ(Plays("click"), before + 1);
  }
  // The start, win and lose panels' buttons too.
  for (const char* panel : {"StartScreen", "WinScreen", "LoseLives", "LoseTime"}) {
    SCOPED_TRACE(panel);
    std::vector<eng::Button*> found;
    engine().Find(kScreen + std::string(panel))->GetComponentsInChildren(found, true);
    // Without this, a panel with no buttons would pass the loop below unchecked.
    ASSERT_FALSE(found.empty());
    for (eng::Button* b : found)
      EXPECT_NE(b->gameObject().GetComponent<game::ClickSound>(), nullptr) << b->gameObject().Path();
  }
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// A landscape screen (the game screen a window wider than tall would give it).
class FindDiffLandscapeTest : public PuzzleFixture {
 protected:
  // The width given here is the 1280 that the bounds in the test are measured against.
  FindDiffLandscapeTest() : PuzzleFixture(1280, 720) {}
};

TEST_F(FindDiffLandscapeTest, ThePicturesStandSideBySideAsLargeAsTheScreenAllows) {
  StartAPuzzle();
  FindDiffManager& fd = *FindDiffManager::Of(engine());
  const eng::Rect top = fd.topObj->transform().worldRect();
  const eng::Rect bottom = engine().Find(std::string(kScreen) + "BottomView")->transform().worldRect();
  EXPECT_LE(top.x + top.width, bottom.x) << "the first picture left of the second";
  EXPECT_NEAR(top.y, bottom.y, 1.0f);
  EXPECT_NEAR(top.width, bottom.width, 1.0f);
  EXPECT_GE(top.x, 0.0f);
  EXPECT_LE(bottom.x + bottom.width, 1280.0f);
  // 0.4 of 1280 is 512 units for each picture.
  EXPECT_GT(top.width, 0.4f * 1280.0f) << "each nearly half the screen's width";
  const eng::Rect marks = engine().Find(std::string(kScreen) + "CheckMarks")->transform().worldRect();
  EXPECT_LE(marks.y + marks.height, top.y) << "the check marks below the pictures";
  EXPECT_GE(marks.y, 0.0f);
  // Taps still land where the spots are seen, on either picture.
  eng::GameObject* picture = fd.topObj->GetComponent<eng::ScrollRect>()->content.get();
  // The loop assigns on every child, so this is null again after a child without the component and
  // stays null if none has it.
  DifferenceObject* spot = nullptr;
  for (auto& c : picture->children())
    if ((spot = c->GetComponent<DifferenceObject>())) break;
  ASSERT_NE(spot, nullptr);
  const glm::vec2 p = spot->pair->gameObject().transform().worldRect().center();
  h.TapPoint(p.x, p.y);
  EXPECT_TRUE(spot->clicked);
  // One tap finds one pair, yet the count is 2: both spots of the pair are counted.
  EXPECT_EQ(fd.objFound, 2);
}

}  // namespace
}  // namespace game_test
