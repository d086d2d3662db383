// The look controls and the "My looks" panel as a player sees them, on the screens of three
// window sizes: the two wardrobe buttons lie on the screen, apart from every other wardrobe
// control and clear of the banner and the backdrop's decoration; the panel's controls and cards
// lie inside its box, above the banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AppInfo.hpp"
#include "game/looks/KeepLook.hpp"
#include "game/looks/LooksPanel.hpp"
#include "tests/game/GameSceneFixture.hpp"
#include "tests/game/ScreenChecks.hpp"
#include "tests/support/ScreenCase.hpp"

namespace {

using game_test::GameSceneFixture;
using game_test::Overlap;
using testing_support::ScreenCase;

// Opens the wardrobe from the map at each window size and compares the world rectangles of
// controls found by their scene paths. The map's enter button is tapped and 90 frames pass before
// a test reads a rectangle. The data directory points into the harness's temporary directory
// during a test, which keeps the looks stored here apart from other data, and the override is
// cleared afterwards because it is set through static calls.
class MyLooksLayoutTest : public GameSceneFixture, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  MyLooksLayoutTest() : GameSceneFixture(GetParam().width, GetParam().height) {
    eng::AppInfo::SetDataDir(h.tempDir() / "data");
  }
  ~MyLooksLayoutTest() override { eng::AppInfo::ClearOverrides(); }
  void SetUp() override {
    StartOnMap();
    Tap("Map/UI/EnterButton");
    h.Step(90);
  }
  // A hidden or missing control fails the test but does not stop it: a missing one yields an empty
  // rectangle instead of a null dereference, so the remaining controls are still checked.
  eng::Rect RectOf(const std::string& path) {
    eng::GameObject* g = engine().Find(path);
    EXPECT_TRUE(g && g->activeInHierarchy()) << path << " is not shown";
    return g ? g->transform().worldRect() : eng::Rect{};
  }
  // Each edge may stick out by half a unit to absorb rounding: with out starting at x = 100, an
  // inner x of 99.5 passes and 99.4 fails.
  bool Inside(const eng::Rect& in, const eng::Rect& out) const {
    return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.max().x <= out.max().x + 0.5f &&
           in.max().y <= out.max().y + 0.5f;
  }
  eng::Rect Screen() const { return {0, 0, float(GetParam().width), float(GetParam().height)}; }
  eng::Rect BannerStrip() const { return testing_support::BannerStrip(GetParam()); }
};

TEST_P(MyLooksLayoutTest, TheLookButtonsAreOnScreenApartFromTheOtherControlsAndClearOfTheDecoration) {
  const std::vector<std::string> mine = {WardrobePath("KeepLookButton"), WardrobePath("MyLooksButton")};
  // These paths are relative to the wardrobe and get their prefix in the loop. CoinVideo/Reward
  // stands beside its parent because each path is measured by itself.
  const std::vector<std::string> others = {
      "TopBar/MenuButton", "TopBar/Coins", "TopBar/CameraButton",  "CoinVideo",   "CoinVideo/Reward",
      "SideButtons",       "ToMapButton",  "PresentButton/Button", "BottomPanel", "Doll"};
  const eng::Image& backdrop = *engine().Find(WardrobePath("Backdrop"))->GetComponent<eng::Image>();
  for (const std::string& path : mine) {
    const eng::Rect r = RectOf(path);
    EXPECT_TRUE(Inside(r, Screen())) << path << " reaches off the screen";
    EXPECT_FALSE(Overlap(r, BannerStrip())) << path << " is under the banner";
    // The decoration is painted into the backdrop image and has no rectangle of its own, so its
    // pixels under the button are counted instead.
    EXPECT_EQ(game_test::DecorationPixelsUnder(backdrop, r), 0) << "a star or heart under " << path;
    for (const std::string& other : others)
      EXPECT_FALSE(Overlap(r, RectOf(WardrobePath(other)))) << path << " overlaps " << other;
  }
  // The loop compares each button only with the other controls, so the pair itself is checked
  // here.
  EXPECT_FALSE(Overlap(RectOf(mine[0]), RectOf(mine[1])));
}

TEST_P(MyLooksLayoutTest, ThePanelsControlsAndCardsLieInItsBoxAboveTheBanner) {
  // The looks are stored before the panel is opened. Seven give more cards than the three checked
  // as the first row; their outfits are empty, since only the layout matters here.
  for (int i = 0; i < 7; ++i) model().looks.Keep(*store, "girl_1", {}, "", game::NowMs());
  Tap(WardrobePath("MyLooksButton"));
  h.Step(3);
  const std::string box = WardrobePath("LooksPanel/Box");
  const eng::Rect outer = RectOf(box);
  EXPECT_TRUE(Inside(outer, Screen()));
  EXPECT_FALSE(Overlap(outer, BannerStrip())) << "the panel reaches under the banner";
  EXPECT_FALSE(Overlap(RectOf(box + "/Title"), RectOf(box + "/Close")));
  EXPECT_FALSE(Overlap(RectOf(box + "/List"), RectOf(box + "/Close")));
  const eng::Rect list = RectOf(box + "/List");
  for (const char* part : {"/Title", "/Close", "/List"})
    EXPECT_TRUE(Inside(RectOf(box + part), outer)) << part << " sticks out of the box";
  // The first row is whole in the list's view, its delete controls inside their cards.
  for (int i = 0; i < 3; ++i) {
    // Only Look0 to Look2 must lie within the list's view; cards of later rows may reach beyond
    // it.
    const std::string card = box + "/List/Content/Look" + std::to_string(i);
    EXPECT_TRUE(Inside(RectOf(card), list)) << card;
    EXPECT_TRUE(Inside(RectOf(card + "/Delete"), RectOf(card))) << card;
  }
  // Tapping delete on the first card brings up the question, whose parts are then measured against
  // its own box rather than the panel's.
  Tap(box + "/List/Content/Look0/Delete");
  h.Step(2);
  const eng::Rect question = RectOf(box + "/Confirm/Box");
  EXPECT_FALSE(Overlap(RectOf(box + "/Confirm/Box/Yes"), RectOf(box + "/Confirm/Box/No")));
  for (const char* part : {"/Question", "/Yes", "/No"})
    EXPECT_TRUE(Inside(RectOf(box + "/Confirm/Box" + part), question)) << part;
}

INSTANTIATE_TEST_SUITE_P(Windows, MyLooksLayoutTest, ::testing::ValuesIn(testing_support::kScreens),
                         testing_support::ScreenCaseName);

}  // namespace
