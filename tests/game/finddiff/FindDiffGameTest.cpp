// The find-the-difference mini-game in the shipped game scene: counting spots, check marks,
// hits and misses (also on zoomed and scrolled pictures), hints, lives and the countdown, the
// win, the retry and the end of the picture list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/finddiff/CheckMarkObj.hpp"
#include "game/finddiff/DifferenceObject.hpp"
#include "game/finddiff/FindDiffFlow.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/Health.hpp"
#include "game/finddiff/HintButton.hpp"
#include "game/finddiff/MissedDifferences.hpp"
#include "game/finddiff/PositionalParticleManager.hpp"
#include "game/finddiff/Timer.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/kit/UIZoomImage.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace game_test {
namespace {

using game::DifferenceObject;
using game::FindDiffManager;
using testing_support::Harness;

// Plays the mini-game through its screens, mostly with real taps, and reads the result from the
// manager, the labels, the log and the sound counts. A test enters with OpenAndPlay, looks up the
// spots of both pictures and taps them or the gaps between them. Spots come in pairs, one on each
// picture, so the counters of the manager run at twice the number of differences. Leaving, winning
// and retrying rebuild the puzzle, so spot pointers and names have to be taken before such a step
// and the spots looked up again after it.
constexpr const char* kScreen = "Canvas/FindDiff/Screen/";

class FindDiffGameTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    StartOnMap();
  }

  FindDiffManager& fd() { return *FindDiffManager::Of(engine()); }
  static std::string ScreenPath(const std::string& rest) { return kScreen + rest; }

  // Opens the mini-game from the map and starts the puzzle.
  void OpenAndPlay() {
    // The map button is inactive while the mini-game is open, so this tells whether a visit must
    // be left first. That lets a test call this method repeatedly, from either place.
    if (!engine().Find("Map/UI/MiniGameButton")->activeInHierarchy()) {
      engine().Find("Canvas/FindDiff")->GetComponent<game::FindDiffFlow>()->Leave();  // back to the map first
      h.Step(2);
    }
    Tap("Map/UI/MiniGameButton");
    h.Step(2);
    Tap(ScreenPath("StartScreen/Panel/PlayButton"));
    // These two frames already run on the countdown, which therefore reads 59 rather than 60 when
    // the method returns.
    h.Step(2);
  }

  eng::GameObject* TopPicture() { return fd().topObj->GetComponent<eng::ScrollRect>()->content.get(); }
  eng::GameObject* BottomPicture() { return fd().bottomImg.get(); }
  static std::vector<DifferenceObject*> SpotsOn(eng::GameObject* picture) {
    std::vector<DifferenceObject*> out;
    for (auto& c : picture->children())
      if (auto* d = c->GetComponent<DifferenceObject>(); d && !c->IsDestroyPending()) out.push_back(d);
    return out;
  }
  static glm::vec2 Centre(const eng::GameObject* g) { return g->transform().worldRect().center(); }
  void TapAt(glm::vec2 p) { h.TapPoint(p.x, p.y); }
  // A point of the top picture that no spot covers.
  glm::vec2 EmptyPointOf(eng::GameObject* picture) {
    return EmptyPointIn(picture, picture->transform().worldRect());
  }
  // The same within the part of a (zoomed) picture its view shows.
  glm::vec2 EmptyPointInView(eng::GameObject* picture) {
    return EmptyPointIn(picture, picture->parent()->transform().worldRect());
  }
  glm::vec2 EmptyPointIn(eng::GameObject* picture, const eng::Rect& r) {
    for (float y = r.y + 10; y < r.y + r.height; y += 20)
      for (float x = r.x + 10; x < r.x + r.width; x += 20) {
        bool covered = false;
        for (auto* s : SpotsOn(picture)) covered |= s->transform().worldRect().Contains({x, y});
        if (!covered) return {x, y};
      }
    ADD_FAILURE() << "no free point on the picture";
    return r.center();
  }
  // Press, move by `delta` over 10 frames, hold still until the glide has gone, release.
  void DragAndHold(glm::vec2 from, glm::vec2 delta) {
    auto& in = engine().input();
    in.PushPointer(eng::PointerEvent::Type::Down, from);
    h.Step();
    for (int i = 1; i <= 10; ++i) {
      in.PushPointer(eng::PointerEvent::Type::Move, from + delta * (float(i) / 10.0f));
      h.Step();
    }
    for (int i = 0; i < 40; ++i) {
      in.PushPointer(eng::PointerEvent::Type::Move, from + delta);
      h.Step();
    }
    in.PushPointer(eng::PointerEvent::Type::Up, from + delta);
    h.Step(30);
  }
  // Both pictures show the same part: the same offset from their views.
  void ExpectPicturesAligned() {
    const glm::vec2 top = Centre(TopPicture()) - Centre(TopPicture()->parent());
    const glm::vec2 bottom = Centre(BottomPicture()) - Centre(BottomPicture()->parent());
    EXPECT_NEAR(top.x, bottom.x, 0.5f) << "the pictures scroll together";
    EXPECT_NEAR(top.y, bottom.y, 0.5f);
  }
  std::string Lives() { return fd().hp->health->text; }
  // How long a lost puzzle shows its missed differences before the lose panel, at most.
  float RevealSeconds() {
    return game::MissedDifferences::kEachSeconds * float(fd().objToWinAmount / 2) +
           game::MissedDifferences::kEndSeconds + 0.1f;
  }
  eng::GameObject* Screen(const std::string& name) { return engine().Find(ScreenPath(name)); }
  // The marks ticked, in their order on the screen.
  std::vector<bool> TickedMarks() {
    std::vector<bool> out;
    for (auto& m : fd().checkMarks)
      out.push_back(m->gameObject().GetComponent<eng::Image>()->sprite == m->altSprite);
    return out;
  }
  int CheckedMarks() {
    int n = 0;
    for (auto& m : fd().checkMarks) n += m->gameObject().GetComponent<eng::Image>()->sprite == m->altSprite;
    return n;
  }
};

TEST_F(FindDiffGameTest, ThePictureIsPreparedHiddenAndItsSpotsRegisterTwiceWhenOpened) {
  EXPECT_FALSE(fd().diffSceneObj->activeSelf());
  EXPECT_EQ(fd().templateList.size(), 8u);
  // The picture is chosen before the mini-game is opened, while its scene object is still
  // inactive.
  ASSERT_TRUE(fd().topObj);
  OpenAndPlay();
  const size_t differences = SpotsOn(TopPicture()).size();
  EXPECT_GE(differences, 5u);
  EXPECT_EQ(SpotsOn(BottomPicture()).size(), differences);
  // Both copies of a difference register, so 5 differences need 10 found objects for the win. The
  // hint list holds the same doubled number.
  EXPECT_EQ(fd().objToWinAmount, static_cast<int>(2 * differences));
  EXPECT_EQ(fd().hintButton->diffrenceObjects.size(), 2 * differences);
  EXPECT_TRUE(h.log().Contains("HAHARZHAKAPRIKOL" + std::to_string(2 * differences)));
  for (auto* s : SpotsOn(TopPicture())) {
    // The link must lead back to the same spot, otherwise revealing one copy would miss the other.
    // Equal anchored positions put the copies at the same place within their own pictures.
    EXPECT_EQ(s->pair->pair.get(), s);
    EXPECT_EQ(s->pair->transform().anchoredPosition(), s->transform().anchoredPosition());
    EXPECT_EQ(s->img->color.a, 0.0f) << "an unfound spot is invisible";
  }
  int shown = 0;
  // The marks that this picture doesn't need are switched off, so the active ones are counted and
  // not the list.
  for (auto& m : fd().checkMarks) shown += m->gameObject().activeSelf();
  EXPECT_EQ(shown, static_cast<int>(differences)) << "one check mark per difference of this picture";
  EXPECT_TRUE(h.log().Contains("(1080.0, 1920.0)"));
  EXPECT_TRUE(h.log().Contains("1 X RATIO"));
}

TEST_F(FindDiffGameTest, FindingEveryDifferenceTicksTheMarksWinsPaysAndGoesBack) {
  OpenAndPlay();
  const int coins = model().wallet.Balance();
  auto top = SpotsOn(TopPicture());
  auto bottom = SpotsOn(BottomPicture());
  const std::string won = fd().topObj->name();
  const int total = fd().objToWinAmount;
  for (size_t i = 0; i < top.size(); ++i) {
    // Alternate pictures: a tap on either copy reveals both.
    DifferenceObject* tapped = i % 2 ? bottom[i] : top[i];
    TapAt(Centre(&tapped->gameObject()));
    EXPECT_TRUE(top[i]->clicked && top[i]->pair->clicked);
    EXPECT_EQ(top[i]->img->color.a, 1.0f);
    EXPECT_EQ(fd().objFound, static_cast<int>(2 * (i + 1)));
    EXPECT_EQ(CheckedMarks(), static_cast<int>(i + 1));
    std::vector<bool> firstMarks(fd().checkMarks.size(), false);
    std::fill_n(firstMarks.begin(), i + 1, true);
    EXPECT_EQ(TickedMarks(), firstMarks) << "the marks tick from the first one on, one per difference";
    EXPECT_EQ(fd().endScreen->activeSelf(), i + 1 == top.size());
    if (i == 0) {
      // A found spot tapped again, on either picture: particles only.
      const int plays = Plays("diffFound");
      TapAt(Centre(&top[0]->gameObject()));
      TapAt(Centre(&bottom[0]->gameObject()));
      EXPECT_EQ(fd().objFound, 2);
      EXPECT_EQ(CheckedMarks(), 1);
      EXPECT_EQ(Plays("diffFound"), plays);
    }
  }
  EXPECT_TRUE(h.log().Contains(std::to_string(total) + "OBJ FOUNJD " + std::to_string(total) + "OBJ TO WIN"));
  EXPECT_EQ(Plays("diffFound"), total);
  EXPECT_EQ(Lives(), "10") << "hits cost nothing";
  EXPECT_FALSE(fd().hp->timer->enabled()) << "the countdown stops behind the win screen";
  EXPECT_EQ(model().wallet.Balance(), coins + 20);
  EXPECT_EQ(engine().Find(ScreenPath("WinScreen/Panel/Coins/Amount"))->GetComponent<eng::Text>()->text,
            std::to_string(coins + 20))
      << "the win screen shows the balance with the prize";

  // A second tap on a found spot: particles only.
  TapAt(Centre(&top[0]->gameObject()));
  EXPECT_EQ(fd().objFound, total);

  Tap(ScreenPath("WinScreen/Panel/OkButton"));
  h.Step(2);
  EXPECT_FALSE(fd().diffSceneObj->activeSelf());
  EXPECT_TRUE(fd().map->activeSelf());
  EXPECT_EQ(gm().moneyCount->text, std::to_string(coins + 20))
      << "the wardrobe shows the prize, though it was hidden";
  EXPECT_TRUE(fd().startScreen->activeSelf());
  EXPECT_EQ(fd().templateList.size(), 7u);
  for (auto& t : fd().templateList) EXPECT_NE(t->name(), won);
  EXPECT_EQ(CheckedMarks(), 0);
  EXPECT_EQ(fd().objFound, 0);
  EXPECT_TRUE(SpotsOn(BottomPicture()).empty()) << "the old copies are gone";
}

TEST_F(FindDiffGameTest, MissesCostLivesUntilTheLosePanelAndRetryGivesTheSamePictureFresh) {
  OpenAndPlay();
  auto* ppm = game::PositionalParticleManager::Of(engine());
  const glm::vec2 miss = EmptyPointOf(TopPicture());
  TapAt(miss);
  EXPECT_EQ(Lives(), "9");
  EXPECT_EQ(Plays("lostALife"), 1);
  EXPECT_TRUE(ppm->loosePs->isPlaying());
  EXPECT_NEAR(ppm->toMoveLoose->transform().position().x, miss.x, 0.5f);
  EXPECT_NEAR(ppm->toMoveLoose->transform().position().y, miss.y, 0.5f);
  TapAt(EmptyPointOf(BottomPicture()));
  EXPECT_EQ(Lives(), "8") << "a miss on the bottom picture costs a life too";
  // Find one difference, then use up the lives.
  auto first = SpotsOn(TopPicture()).front();
  TapAt(Centre(&first->gameObject()));
  for (int i = 0; i < 7; ++i) fd().hp->CheckCondition();
  EXPECT_EQ(Lives(), "1");
  EXPECT_FALSE(Screen("LoseLives")->activeSelf());
  TapAt(miss);
  EXPECT_EQ(Lives(), "0");
  h.StepSeconds(RevealSeconds());  // the missed differences are shown first
  EXPECT_TRUE(Screen("LoseLives")->activeSelf());
  EXPECT_FALSE(fd().hp->timer->enabled());
  fd().hp->CheckCondition();
  EXPECT_EQ(Lives(), "-1") << "a miss after the loss only counts on";

  const std::string picture = fd().topObj->name();
  Tap(ScreenPath("LoseLives/Panel/RetryButton"));
  h.Step(2);
  EXPECT_FALSE(Screen("LoseLives")->activeSelf());
  EXPECT_EQ(fd().topObj->name(), picture);
  EXPECT_EQ(Lives(), "10");
  EXPECT_TRUE(fd().hp->timer->enabled());
  EXPECT_EQ(fd().objFound, 0);
  EXPECT_EQ(CheckedMarks(), 0);
  auto again = SpotsOn(TopPicture());
  EXPECT_EQ(fd().objToWinAmount, static_cast<int>(2 * again.size()));
  for (auto* s : again) EXPECT_FALSE(s->clicked || s->hintedAt);
  // The hint knows the fresh copies of the spots, not the ones the retry removed.
  h.Step();
  fd().hintButton->RevealHint();
  auto fresh = SpotsOn(BottomPicture());
  fresh.insert(fresh.end(), again.begin(), again.end());
  ASSERT_NE(fd().hintButton->prev.get(), nullptr) << "a hint after the retry";
  EXPECT_NE(std::find(fresh.begin(), fresh.end(), fd().hintButton->prev.get()), fresh.end());
  EXPECT_TRUE(fd().hintButton->prev->hintedAt);
}

// A swipe is never a tap, whether or not the zoomed picture scrolls under it: its release costs
// no life and finds no spot. A finger that wobbles within the slop still taps.
TEST_F(FindDiffGameTest, ASwipeOverThePicturesIsNoTapZoomedOrNot) {
  struct Case {
    int zoomSteps;
    bool bottom;
    glm::vec2 move;
    bool tap;
  };
  const Case cases[] = {{0, false, {160, 0}, false},
                        {0, true, {0, -120}, false},
                        {1, false, {-150, 90}, false},
                        {0, false, {3, 2}, true},
                        {1, true, {2, -3}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("zoom steps " + std::to_string(c.zoomSteps) + (c.bottom ? ", bottom" : ", top") + ", move " +
                 std::to_string(c.move.x) + "," + std::to_string(c.move.y));
    OpenAndPlay();
    for (int i = 0; i < c.zoomSteps; ++i) Tap(ScreenPath("ZoomBar/ZoomIn"));
    h.Step(2);
    const int lost = Plays("lostALife");
    eng::GameObject* picture = c.bottom ? BottomPicture() : TopPicture();
    DragAndHold(EmptyPointInView(picture), c.move);
    EXPECT_EQ(Lives(), c.tap ? "9" : "10");
    EXPECT_EQ(Plays("lostALife") - lost, c.tap ? 1 : 0);
    // A swipe that starts on a spot does not find it either.
    DifferenceObject* spot = SpotsOn(picture).front();
    if (!c.tap) {
      DragAndHold(Centre(&spot->gameObject()), c.move);
      EXPECT_FALSE(spot->clicked);
    }
    Tap(ScreenPath("Header/LeaveButton"));
    h.Step(2);
  }
}

TEST_F(FindDiffGameTest, TapsLandWhereTheSpotIsSeenAtEveryZoomAndAfterScrolling) {
  struct Case {
    int zoomSteps;
    glm::vec2 drag;  // finger movement on the top picture before the tap
    bool bottom;     // tap the spot on the bottom picture
  };
  // Each zoom level is tapped on both pictures without a drag. The last three cases add a drag,
  // two at the highest zoom used and one at the middle one.
  const Case cases[] = {{0, {0, 0}, false},      {0, {0, 0}, true},      {1, {0, 0}, false},
                        {1, {0, 0}, true},       {2, {0, 0}, false},     {2, {0, 0}, true},
                        {2, {-300, 200}, false}, {2, {250, -150}, true}, {1, {400, 0}, true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("zoom steps " + std::to_string(c.zoomSteps) + (c.bottom ? ", bottom" : ", top") + ", drag " +
                 std::to_string(c.drag.x) + "," + std::to_string(c.drag.y));
    OpenAndPlay();
    for (int i = 0; i < c.zoomSteps; ++i) Tap(ScreenPath("ZoomBar/ZoomIn"));
    h.Step(2);
    // Each tap on the button adds 1 to the scale, so two taps give three times the size.
    EXPECT_FLOAT_EQ(TopPicture()->transform().localScale().x, 1.0f + c.zoomSteps);
    EXPECT_FLOAT_EQ(BottomPicture()->transform().localScale().x, 1.0f + c.zoomSteps) << "both pictures zoom";
    EXPECT_EQ(fd().topObj->GetComponent<eng::ScrollRect>()->enabled(), c.zoomSteps > 0);
    eng::GameObject* picture = c.bottom ? BottomPicture() : TopPicture();
    // The parent is the window through which the picture is seen. A zoomed picture is larger than
    // it, so a spot can lie outside and be out of reach.
    const eng::Rect view = picture->parent()->transform().worldRect();
    // The drag is made on the top picture even when the bottom one is tapped later, which also
    // tests that scrolling carries over.
    if (c.drag != glm::vec2(0.0f)) DragAndHold(Centre(TopPicture()->parent()), c.drag);
    auto spots = SpotsOn(picture);
    // The counter runs on across the cases, so they try different spots. The remainder wraps it:
    // with 5 spots the sixth case is back at the first.
    DifferenceObject* target = spots[static_cast<size_t>(n++) % spots.size()];
    // Scroll the spot into view on the picture it is tapped on, as a player would.
    if (!view.Contains(Centre(&target->gameObject())))
      DragAndHold(view.center(), view.center() - Centre(&target->gameObject()));
    // Checked after the last scroll and before the tap, so a wrong hit can't be blamed on pictures
    // that had drifted apart.
    ExpectPicturesAligned();
    const glm::vec2 seen = Centre(&target->gameObject());
    ASSERT_TRUE(view.Contains(seen));
    const eng::Rect r = target->transform().worldRect();
    // The hit area grows with the zoom: 128 at the start and 384 after two steps. The half unit
    // allows for rounding.
    EXPECT_GE(std::min(r.width, r.height), 128.0f * (1.0f + c.zoomSteps) - 0.5f)
        << "a fingertip's size at least";
    // Tap near the edge of the hit area the player sees, not at the spot's unzoomed place.
    // (Where hit areas of neighbouring spots overlap, the later one takes the tap; avoid that.)
    glm::vec2 p = seen + glm::vec2(r.width * 0.4f, 0);
    for (auto* other : spots)
      if (other != target && other->transform().worldRect().Contains(p)) p = seen;
    // Near the border of the view the shifted point can fall outside, while the centre is known to
    // be visible.
    if (!view.Contains(p)) p = seen;
    TapAt(p);
    for (auto* other : spots)
      if (other != target && other->clicked)
        ADD_FAILURE() << "hit " << other->gameObject().name() << " instead of " << target->gameObject().name()
                      << " at " << p.x << "," << p.y;
    EXPECT_TRUE(target->clicked);
    EXPECT_TRUE(target->pair->clicked);
    EXPECT_EQ(Lives(), "10") << "no life lost for a hit";
    // Back to the start for the next case.
    Tap(ScreenPath("Header/LeaveButton"));
    h.Step(2);
    // The next case counts its zoom steps from 1, so a scale left over from this visit would spoil
    // it.
    EXPECT_FLOAT_EQ(TopPicture()->transform().localScale().x, 1.0f);
    EXPECT_FALSE(fd().topObj->GetComponent<eng::ScrollRect>()->enabled())
        << "unzoomed, the picture cannot be dragged";
  }
}

TEST_F(FindDiffGameTest, HintsPulseOnePairAtATimeGiveUpRedAndGreyWhenNoneIsLeft) {
  OpenAndPlay();
  auto& hint = *fd().hintButton;
  auto* hintImage = hint.gameObject().GetComponent<eng::Image>();
  // A reference to the live list, so it shows the state after every later hint.
  const auto& spots = hint.diffrenceObjects;
  // Called directly, which skips the ad that the button asks for.
  hint.RevealHint();
  DifferenceObject* first = hint.prev.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->hintedAt && first->pair->hintedAt);
  // White to red takes 1.2 s, so after 0.6 s green has fallen from 1 to 0.5.
  h.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(first->img->color.a, 0.6f);
  EXPECT_EQ(first->img->color.r, 1.0f);
  EXPECT_NEAR(first->img->color.g, 0.5f, 0.05f) << "half way from white to red";
  EXPECT_EQ(first->img->color, first->pair->img->color);
  // This makes 1.8 s in all: 1.2 s to red and 0.6 s back, which gives green 0.5 again.
  h.StepSeconds(1.2f);
  EXPECT_NEAR(first->img->color.g, 0.5f, 0.05f) << "and half way back";

  hint.RevealHint();
  DifferenceObject* second = hint.prev.get();
  ASSERT_NE(second, first);
  // The other copy of the same difference would be no new hint, so it must not be picked either.
  EXPECT_NE(second, first->pair.get());
  EXPECT_EQ(first->img->color, (eng::Color{1, 0, 0, 1})) << "the given-up hint turns solid red";
  EXPECT_EQ(first->pair->img->color, (eng::Color{1, 0, 0, 1}));
  h.StepSeconds(0.5f);
  EXPECT_EQ(first->img->color, (eng::Color{1, 0, 0, 1})) << "and stops pulsing";

  // A hinted spot revealed while pulsing stays white; the next hint leaves it so.
  TapAt(Centre(&second->gameObject()));
  h.StepSeconds(0.3f);
  EXPECT_EQ(second->img->color, eng::Color::White());
  // Asking for the next hint paints the previous pair red only if it is unfound. This one was
  // found, so it has to keep its white.
  hint.RevealHint();
  EXPECT_EQ(second->img->color, eng::Color::White());
  EXPECT_EQ(second->pair->img->color, eng::Color::White());

  // Hint until nothing is left: every pair is hinted once, then the button greys.
  std::set<const DifferenceObject*> hinted;
  // The list counts both copies, so this asks more often than there are pairs left. The extra
  // calls reach the state with no hint to give.
  for (size_t i = 0; i < spots.size(); ++i) {
    hint.RevealHint();
    // Once no spot is left to hint at, prev can be empty.
    if (hint.prev) hinted.insert(hint.prev.get());
  }
  for (auto& s : spots) EXPECT_TRUE(s->hintedAt);
  EXPECT_EQ(hintImage->color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
  // The bulb asks the ad facade for the hint video.
  ads->ClearCalls();
  Tap(ScreenPath("Header/HintButton"));
  const auto& calls = ads->calls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const platform::RecordingAdNetwork::Call& c) {
    return c.op == platform::RecordingAdNetwork::Op::Show && c.arg == "rewarded_minigame";
  })) << "the hint video is asked for";
}

// A pair found by tapping counts as hinted: every hint the player pays for goes to a pair still
// hidden, and the hints run out once each hidden pair has had one.
TEST_F(FindDiffGameTest, AHintIsNeverSpentOnAFoundPair) {
  OpenAndPlay();
  auto& hint = *fd().hintButton;
  auto top = SpotsOn(TopPicture());
  ASSERT_GE(top.size(), 3u);
  TapAt(Centre(&top[0]->gameObject()));
  TapAt(Centre(&SpotsOn(BottomPicture())[2]->gameObject()));
  const auto* greyed = hint.gameObject().GetComponent<eng::Image>();
  for (size_t i = 0; i + 2 < top.size(); ++i) {
    hint.RevealHint();
    ASSERT_NE(hint.prev.get(), nullptr);
    EXPECT_FALSE(hint.prev->clicked) << "hint " << i << " went to a found pair";
    EXPECT_NE(greyed->color, (eng::Color{0.5f, 0.5f, 0.5f, 1})) << "hint " << i;
  }
  for (auto* s : top) EXPECT_TRUE(s->hintedAt);
  hint.RevealHint();
  EXPECT_EQ(greyed->color, (eng::Color{0.5f, 0.5f, 0.5f, 1})) << "no hidden pair is left to hint";
}

TEST_F(FindDiffGameTest, TheCountdownRunsFromSixtyAndEndsThePuzzleWhenTimeIsUp) {
  OpenAndPlay();
  auto* timer = fd().hp->timer.get();
  // OpenAndPlay ran two frames after the start.
  EXPECT_EQ(timer->time->text, "59");
  h.StepSeconds(1.0f);
  EXPECT_EQ(timer->time->text, "58");
  // While a video plays the game's time stands still, and so does the countdown.
  engine().SetTimeScale(0.0f);
  h.StepSeconds(3.0f);
  EXPECT_EQ(timer->time->text, "58");
  engine().SetTimeScale(1.0f);
  timer->currtime = 1.5f;  // skip most of the minute
  h.Step();
  EXPECT_EQ(timer->time->text, "1");
  h.StepSeconds(0.5f);
  EXPECT_EQ(timer->time->text, "0") << "the last second reads 0";
  EXPECT_FALSE(Screen("LoseTime")->activeSelf());
  while (timer->currtime > Harness::kFrameTime * 1.5f) {
    h.Step();
    ASSERT_FALSE(Screen("LoseTime")->activeSelf());
  }
  h.Step(2);
  h.StepSeconds(RevealSeconds());  // the missed differences are shown first
  EXPECT_TRUE(Screen("LoseTime")->activeSelf()) << "the lose screen comes once no time is left";
  EXPECT_FALSE(timer->enabled());
  EXPECT_EQ(timer->time->text, "0");
  EXPECT_EQ(Lives(), "10");
  Tap(ScreenPath("LoseTime/Panel/RetryButton"));
  EXPECT_TRUE(timer->enabled());
  EXPECT_FALSE(Screen("LoseTime")->activeSelf());
  EXPECT_EQ(timer->time->text, "59");
}

TEST_F(FindDiffGameTest, TheBackKeyLeavesTheMiniGameAndTheStartScreenHoldsTheCountdown) {
  Tap("Map/UI/MiniGameButton");
  // Long enough for the countdown to show if it were running behind the start screen.
  h.StepSeconds(2.0f);
  EXPECT_FALSE(fd().hp->timer->enabled()) << "no countdown on the start screen";
  EXPECT_FALSE(fd().map->activeSelf());
  Tap(ScreenPath("StartScreen/Panel/PlayButton"));
  // A life is spent on purpose, so that the 10 at the end proves a reset and not an untouched
  // counter.
  TapAt(EmptyPointOf(TopPicture()));
  Back();
  h.Step(2);
  EXPECT_FALSE(fd().diffSceneObj->activeSelf());
  EXPECT_TRUE(fd().map->activeSelf());
  EXPECT_EQ(Lives(), "10") << "a visit that was left starts fresh next time";
}

TEST_F(FindDiffGameTest, OnceEveryPictureIsWonThePicturesStartOverWithoutTheLastOne) {
  std::vector<std::string> order;
  // Eight rounds use up the 8 pictures, and the ninth shows what comes after them.
  for (int round = 0; round < 9; ++round) {
    OpenAndPlay();
    order.push_back(fd().topObj->name());
    // Revealing a spot also reveals its copy, so one picture is enough to win.
    for (auto* s : SpotsOn(TopPicture())) s->Reveal();
    ASSERT_TRUE(fd().endScreen->activeSelf());
    fd().OkSequence();
    h.Step(2);
    if (round < 7) {
      // After the first win 7 are left, after the seventh 1. The eighth empties the list and has
      // it refilled, so the formula ends there.
      EXPECT_EQ(fd().templateList.size(), 7u - static_cast<size_t>(round));
    }
  }
  EXPECT_EQ(std::set<std::string>(order.begin(), order.begin() + 8).size(), 8u) << "each picture once";
  EXPECT_NE(order[8], order[7]) << "the new round does not start with the picture just won";
  // The refill leaves out the picture just won, which gives 7, and the ninth win takes one of
  // those.
  EXPECT_EQ(fd().templateList.size(), 6u) << "seven again after the eighth win, then one more won";
  EXPECT_TRUE(h.log().Contains("FindDiffManager: every picture has been won, starting the pictures again"));
}

}  // namespace
}  // namespace game_test
