// Find the difference in windows of several shapes, as a windowless run lays them out (the
// engine's screen follows what the game asks of the window): in a landscape window the puzzle
// takes the whole window, its pictures side by side and its bar, marks and panels on the screen,
// apart and tappable; leaving it gives the letterbox back; a portrait window keeps the puzzle as
// it always was; and a window resized during the puzzle moves its layout along.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/ScreenShape.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/finddiff/DifferenceObject.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/Health.hpp"
#include "game/finddiff/MissedDifferences.hpp"
#include "game/menu/LandscapeLayout.hpp"
#include "platform/ads/AdOverlay.hpp"
#include "tests/game/GameSceneFixture.hpp"
#include "tests/game/ScreenChecks.hpp"

namespace game_test {
namespace {

using game::DifferenceObject;
using game::FindDiffManager;

struct WindowCase {
  const char* name;
  int width, height;
  int puzzleWidth, puzzleHeight;  // the screen while the puzzle is shown
  bool landscape() const { return puzzleWidth > puzzleHeight; }
};
void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << "window " << c.name;
}
const WindowCase kWindows[] = {
    {"1280x720", 1280, 720, 1280, 720},    {"1920x1080", 1920, 1080, 1920, 1080},
    {"1280x800", 1280, 800, 1280, 800},     // 16:10, the narrowest the puzzle fills
    {"2560x1080", 2560, 1080, 2160, 1080},  // wider than 2:1: bars at the sides
    {"540x960", 540, 960, 540, 960},        // portrait: the puzzle as it always was
};

std::string ScreenPath(const std::string& rest) {
  return "Canvas/FindDiff/Screen/" + rest;
}
const std::vector<std::string> kPuzzleControls = {
    ScreenPath("Header/LeaveButton"), ScreenPath("Header/Lives"),   ScreenPath("Header/Countdown"),
    ScreenPath("Header/HintButton"),  ScreenPath("ArtAnchor"),      ScreenPath("BottomView"),
    ScreenPath("ZoomBar/ZoomOut"),    ScreenPath("ZoomBar/ZoomIn"), ScreenPath("CheckMarks/Mark1"),
    ScreenPath("CheckMarks/Mark2")};

class WindowShapeFixture : public GameSceneFixture {
 protected:
  // The fixture's screen is the letterbox of the window; from then on it follows the game's asks.
  WindowShapeFixture(int windowW, int windowH)
      : GameSceneFixture(eng::FitViewport(windowW, windowH).width,
                         eng::FitViewport(windowW, windowH).height) {
    eng::Log::SetConsole(false);
    shape().FollowFixedWindow(windowW, windowH);
  }
  eng::ScreenShape& shape() { return engine().Service<eng::ScreenShape>(); }
  FindDiffManager& fd() { return *FindDiffManager::Of(engine()); }
  glm::ivec2 ScreenSize() { return {engine().screen().width, engine().screen().height}; }
  eng::Rect RectOf(const std::string& path) {
    eng::GameObject* g = engine().Find(path);
    EXPECT_TRUE(g && g->activeInHierarchy()) << path << " is not shown";
    return g ? g->transform().worldRect() : eng::Rect{};
  }
  // Every pair of the controls at `paths` lies on the screen and apart.
  void ExpectOnScreenAndApart(const std::vector<std::string>& paths) {
    const glm::ivec2 s = ScreenSize();
    for (size_t i = 0; i < paths.size(); ++i) {
      const eng::Rect a = RectOf(paths[i]);
      EXPECT_TRUE(a.x >= -0.5f && a.y >= -0.5f && a.max().x <= s.x + 0.5f && a.max().y <= s.y + 0.5f)
          << paths[i] << " reaches off the " << s.x << "x" << s.y << " screen";
      for (size_t j = i + 1; j < paths.size(); ++j)
        EXPECT_FALSE(Overlap(a, RectOf(paths[j]))) << paths[i] << " overlaps " << paths[j];
    }
  }
  // The ad banner's strip at the bottom centre, in the canvas units of the game's canvas (its
  // own canvas is scaled alike), shown over every screen: a control under it could not be tapped.
  eng::Rect BannerStrip() {
    const float k = engine().Find("Canvas")->GetComponent<eng::Canvas>()->currentScaleFactor();
    const float w = platform::AdOverlay::kBannerWidth * k, h = platform::AdOverlay::kBannerHeight * k;
    return {(float(ScreenSize().x) - w) / 2, 0, w, h};
  }
  void ExpectClearOfTheBanner(const std::vector<std::string>& paths) {
    for (const std::string& p : paths)
      EXPECT_FALSE(Overlap(RectOf(p), BannerStrip())) << p << " is under the banner";
  }
  void OpenThePuzzle() {
    StartOnMap();
    Tap("Map/UI/MiniGameButton");
    h.Step(2);
  }
  void Play() {
    Tap(ScreenPath("StartScreen/Panel/PlayButton"));
    h.Step(2);
  }
  // Both pictures, top one first.
  std::pair<eng::Rect, eng::Rect> Pictures() {
    return {RectOf(ScreenPath("ArtAnchor")), RectOf(ScreenPath("BottomView"))};
  }
  // The pictures of a landscape screen stand side by side, as large as the screen allows: each
  // nearly half of it wide, or reaching down nearly to the row of marks under them. On a
  // portrait screen one stands above the other.
  void ExpectPicturesFor(bool landscape) {
    const auto [top, bottom] = Pictures();
    if (landscape) {
      EXPECT_LE(top.max().x, bottom.x + 0.5f) << "the first picture left of the second";
      EXPECT_NEAR(top.y, bottom.y, 1.0f);
      const eng::Rect marks = RectOf(ScreenPath("CheckMarks"));
      EXPECT_GE(top.y, marks.max().y - 0.5f) << "the marks under the pictures";
      const bool wide = top.width > 0.44f * float(ScreenSize().x);
      const bool tall = top.y - marks.max().y < 0.05f * float(ScreenSize().y);
      EXPECT_TRUE(wide || tall) << "pictures of " << top.width << "x" << top.height << " on a "
                                << ScreenSize().x << "x" << ScreenSize().y << " screen";
    } else {
      EXPECT_LE(bottom.max().y, top.y + 0.5f) << "the first picture above the second";
      EXPECT_NEAR(top.x, bottom.x, 1.0f);
      EXPECT_GT(top.width, 0.9f * float(ScreenSize().x)) << "each nearly the screen's width";
    }
  }
};

class FindDiffWindowShapeTest : public WindowShapeFixture, public ::testing::WithParamInterface<WindowCase> {
 protected:
  FindDiffWindowShapeTest() : WindowShapeFixture(GetParam().width, GetParam().height) {}
  glm::ivec2 PuzzleScreen() const { return {GetParam().puzzleWidth, GetParam().puzzleHeight}; }
  glm::ivec2 Letterbox() const {
    const eng::Viewport v = eng::FitViewport(GetParam().width, GetParam().height);
    return {v.width, v.height};
  }
};

TEST_P(FindDiffWindowShapeTest, ThePuzzleTakesALandscapeWindowWithItsControlsAndPanelsAndGivesItBack) {
  StartOnMap();
  EXPECT_EQ(ScreenSize(), Letterbox()) << "the map keeps the letterbox";
  const eng::Rect mapButton = RectOf("Map/UI/MiniGameButton");
  OpenThePuzzle();
  EXPECT_EQ(ScreenSize(), PuzzleScreen());
  ExpectOnScreenAndApart({ScreenPath("StartScreen/Panel"), ScreenPath("Header/LeaveButton")});
  const std::vector<std::string> start = {ScreenPath("StartScreen/Panel/PlayButton"),
                                          ScreenPath("StartScreen/Panel/LeaveButton")};
  ExpectOnScreenAndApart(start);
  ExpectClearOfTheBanner(start);
  Play();
  ASSERT_FALSE(engine().Find(ScreenPath("StartScreen"))->activeSelf()) << "Play was tapped where it is seen";
  ExpectOnScreenAndApart(kPuzzleControls);
  ExpectClearOfTheBanner(kPuzzleControls);
  ExpectPicturesFor(GetParam().landscape());

  // A spot tapped where it is seen on the second picture counts for both.
  DifferenceObject* spot = nullptr;
  for (auto& c : fd().topObj->GetComponent<eng::ScrollRect>()->content->children())
    if ((spot = c->GetComponent<DifferenceObject>())) break;
  ASSERT_NE(spot, nullptr);
  const glm::vec2 p = spot->pair->gameObject().transform().worldRect().center();
  h.TapPoint(p.x, p.y);
  EXPECT_TRUE(spot->clicked);

  // Lost: the panel of lost lives, on the screen with its buttons apart.
  for (int i = 0; i < 10; ++i) fd().hp->CheckCondition();
  h.StepSeconds(game::MissedDifferences::kEachSeconds * float(fd().objToWinAmount / 2) +
                game::MissedDifferences::kEndSeconds + 0.1f);
  ASSERT_TRUE(engine().Find(ScreenPath("LoseLives"))->activeSelf());
  ExpectOnScreenAndApart({ScreenPath("LoseLives/Panel")});
  ExpectOnScreenAndApart({ScreenPath("LoseLives/Panel/Title"), ScreenPath("LoseLives/Panel/RetryButton"),
                          ScreenPath("LoseLives/Panel/LeaveButton")});
  ExpectClearOfTheBanner(
      {ScreenPath("LoseLives/Panel/RetryButton"), ScreenPath("LoseLives/Panel/LeaveButton")});

  // Back to the map: the letterbox again, the map as it was.
  Tap(ScreenPath("LoseLives/Panel/LeaveButton"));
  h.Step(2);
  EXPECT_TRUE(fd().map->activeSelf());
  EXPECT_EQ(ScreenSize(), Letterbox());
  const eng::Rect again = RectOf("Map/UI/MiniGameButton");
  EXPECT_NEAR(again.x, mapButton.x, 0.5f);
  EXPECT_NEAR(again.y, mapButton.y, 0.5f);
  EXPECT_NEAR(again.width, mapButton.width, 0.5f);
}

TEST_P(FindDiffWindowShapeTest, TheWinPanelAndItsPrizeAreOnTheScreenAndItsButtonLeads) {
  OpenThePuzzle();
  Play();
  const std::vector<DifferenceObject*> spots = [&] {
    std::vector<DifferenceObject*> out;
    for (auto& c : fd().topObj->GetComponent<eng::ScrollRect>()->content->children())
      if (auto* d = c->GetComponent<DifferenceObject>(); d && !c->IsDestroyPending()) out.push_back(d);
    return out;
  }();
  for (DifferenceObject* d : spots) {
    const glm::vec2 c = d->gameObject().transform().worldRect().center();
    h.TapPoint(c.x, c.y);
  }
  ASSERT_TRUE(engine().Find(ScreenPath("WinScreen"))->activeSelf())
      << "every spot was tapped where it is seen";
  h.Step(60);  // the panel has popped up
  EXPECT_EQ(ScreenSize(), PuzzleScreen());
  ExpectOnScreenAndApart({ScreenPath("WinScreen/Panel")});
  ExpectOnScreenAndApart({ScreenPath("WinScreen/Panel/Title"), ScreenPath("WinScreen/Panel/Coins"),
                          ScreenPath("WinScreen/Panel/OkButton")});
  ExpectClearOfTheBanner({ScreenPath("WinScreen/Panel/OkButton")});
  Tap(ScreenPath("WinScreen/Panel/OkButton"));
  h.Step(2);
  EXPECT_TRUE(fd().map->activeSelf());
  EXPECT_EQ(ScreenSize(), Letterbox());
}

INSTANTIATE_TEST_SUITE_P(Windows, FindDiffWindowShapeTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The window turned and turned back during a puzzle: its layout follows in the next frame each
// time, and a portrait screen gets back exactly the places the scene gave.
class FindDiffResizeTest : public WindowShapeFixture {
 protected:
  FindDiffResizeTest() : WindowShapeFixture(1280, 720) {}
};

TEST_F(FindDiffResizeTest, ThePuzzleFollowsTheWindowTurnedDuringIt) {
  OpenThePuzzle();
  Play();
  ExpectPicturesFor(true);
  auto* art = engine().Find(ScreenPath("ArtAnchor"))->GetComponent<game::LandscapeLayout>();
  ASSERT_NE(art, nullptr);
  EXPECT_TRUE(art->landscape());

  shape().FollowFixedWindow(720, 1280);  // the window turned portrait
  h.Step();
  EXPECT_EQ(ScreenSize(), glm::ivec2(720, 1280));
  EXPECT_FALSE(art->landscape());
  ExpectPicturesFor(false);
  ExpectOnScreenAndApart(kPuzzleControls);
  // The scene's own portrait place: the top picture under the bar, centred.
  const eng::Transform& t = art->transform();
  EXPECT_EQ(t.anchorMin(), glm::vec2(0.5f, 1.0f));
  EXPECT_EQ(t.anchoredPosition(), glm::vec2(0.0f, -190.0f));
  EXPECT_EQ(t.localScale(), glm::vec3(1.0f));

  shape().FollowFixedWindow(2000, 1000);  // landscape again, at the widest the puzzle fills
  h.Step();
  EXPECT_EQ(ScreenSize(), glm::ivec2(2000, 1000));
  ExpectPicturesFor(true);
  ExpectOnScreenAndApart(kPuzzleControls);
  ExpectClearOfTheBanner(kPuzzleControls);
  // And a spot is still found where it is seen.
  DifferenceObject* spot = nullptr;
  for (auto& c : fd().topObj->GetComponent<eng::ScrollRect>()->content->children())
    if ((spot = c->GetComponent<DifferenceObject>())) break;
  ASSERT_NE(spot, nullptr);
  const glm::vec2 p = spot->gameObject().transform().worldRect().center();
  h.TapPoint(p.x, p.y);
  EXPECT_TRUE(spot->clicked && spot->pair->clicked);
}

}  // namespace
}  // namespace game_test
