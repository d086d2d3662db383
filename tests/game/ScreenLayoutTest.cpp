// The shipped game scene's screens as a player sees them, at the screens of three window sizes:
// the controls are on the screen, apart from each other and clear of the backdrop's stars and
// hearts; the unlock offer leaves the doll in view; the photo hides every wardrobe control; the
// mini-game's check marks sit centred under the top picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/economy/AdsUnlock.hpp"
#include "game/photo/ShareManager.hpp"
#include "game/wardrobe/GirMover.hpp"
#include "tests/game/GameSceneFixture.hpp"
#include "tests/game/ScreenChecks.hpp"

namespace game_test {
namespace {

// The engine's screen for a window of each size: the largest 9:16 rectangle inside it.
struct ScreenCase {
  const char* window;
  int width, height;
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << "window " << c.window;
}
const ScreenCase kScreens[] = {{"540x960", 540, 960}, {"1080x1920", 1080, 1920}, {"1280x720", 405, 720}};

class ScreenLayoutTest : public GameSceneFixture, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  ScreenLayoutTest() : GameSceneFixture(GetParam().width, GetParam().height) {}

  void EnterBoutique() {
    StartOnMap();
    Tap("Map/UI/EnterButton");
    h.Step(90);  // the wardrobe's entrance effects settle
  }
  eng::Rect RectOf(const std::string& path) {
    eng::GameObject* g = engine().Find(path);
    EXPECT_TRUE(g && g->activeInHierarchy()) << path << " is not shown";
    return g ? g->transform().worldRect() : eng::Rect{};
  }
  bool OnScreen(const eng::Rect& r) const {
    const ScreenCase& s = GetParam();
    return r.x >= -0.5f && r.y >= -0.5f && r.max().x <= s.width + 0.5f && r.max().y <= s.height + 0.5f;
  }
  // The ad banner's strip at the bottom centre (900 x 140 on the 1080 x 1920 canvas), shown over
  // every screen: a control under it could not be tapped.
  eng::Rect BannerStrip() const {
    const float k = GetParam().width / 1080.0f;
    return {(GetParam().width - 900 * k) / 2, 0, 900 * k, 140 * k};
  }
  void ExpectClearOfTheBanner(const std::vector<std::string>& paths) {
    for (const std::string& p : paths)
      EXPECT_FALSE(Overlap(RectOf(p), BannerStrip())) << p << " is under the banner";
  }
  // The screen rectangle of the picture of the world sprite at `path`, in its rest pose (the
  // map's sprites rock).
  eng::Rect ScreenRectAtRest(const std::string& path) {
    eng::Camera* camera = eng::Camera::main(engine());
    eng::GameObject* g = engine().Find(path);
    const auto* sprite = g ? g->GetComponent<eng::SpriteRenderer>() : nullptr;
    EXPECT_TRUE(camera && sprite && sprite->sprite) << path;
    if (!camera || !sprite || !sprite->sprite) return {};
    g->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    const eng::Rect b = sprite->sprite->bounds();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 corner : {b.min(), b.max(), glm::vec2(b.x, b.max().y), glm::vec2(b.max().x, b.y)}) {
      const glm::vec2 p(camera->WorldToScreenPoint(sprite->transform().TransformPoint({corner, 0.0f})));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  // Every pair of the controls at `paths` lies on the screen and apart.
  void ExpectOnScreenAndApart(const std::vector<std::string>& paths) {
    for (size_t i = 0; i < paths.size(); ++i) {
      const eng::Rect a = RectOf(paths[i]);
      EXPECT_TRUE(OnScreen(a)) << paths[i] << " reaches off the screen";
      for (size_t j = i + 1; j < paths.size(); ++j)
        EXPECT_FALSE(Overlap(a, RectOf(paths[j]))) << paths[i] << " overlaps " << paths[j];
    }
  }
};

// The wardrobe's own controls, each a tap target or a label the player reads.
const std::vector<std::string> kWardrobeControls = {"Canvas/Wardrobe/TopBar/MenuButton",
                                                    "Canvas/Wardrobe/TopBar/Coins",
                                                    "Canvas/Wardrobe/TopBar/CameraButton",
                                                    "Canvas/Wardrobe/CoinVideo",
                                                    "Canvas/Wardrobe/CoinVideo/Reward",
                                                    "Canvas/Wardrobe/SideButtons/UndoButton",
                                                    "Canvas/Wardrobe/SideButtons/TakeOffAllButton",
                                                    "Canvas/Wardrobe/ToMapButton",
                                                    "Canvas/Wardrobe/PresentButton/Button",
                                                    "Canvas/Wardrobe/BottomPanel"};

TEST_P(ScreenLayoutTest, WardrobeControlsAreOnScreenApartAndClearOfTheBackdropsDecoration) {
  EnterBoutique();
  ExpectOnScreenAndApart(kWardrobeControls);
  ExpectClearOfTheBanner(kWardrobeControls);
  const eng::Image& backdrop = *engine().Find("Canvas/Wardrobe/Backdrop")->GetComponent<eng::Image>();
  for (const std::string& path : kWardrobeControls)
    EXPECT_EQ(DecorationPixelsUnder(backdrop, RectOf(path)), 0)
        << "a star or heart of the backdrop under " << path;
}

// The worn items fill the doll's whole rectangle (bunny ears and witch hats reach its top row),
// so the rectangle lies on the screen, below the top bar and above the bottom panel: at rest,
// and again after the doll has zoomed in for a small item and back out.
TEST_P(ScreenLayoutTest, EveryWornItemIsSeenWholeBetweenTheTopBarAndTheBottomPanel) {
  EnterBoutique();
  auto* mover = engine().Find("Canvas/Wardrobe/Doll")->GetComponent<game::GirMover>();
  ASSERT_TRUE(mover);
  for (bool afterZoom : {false, true}) {
    SCOPED_TRACE(afterZoom ? "after a zoom in and out" : "at rest");
    if (afterZoom) {
      mover->ScaleUp();
      h.Step(30);
      mover->ScaleDown();
      h.Step(4 * 60);
    }
    const eng::Rect doll = RectOf("Canvas/Wardrobe/Doll");
    const float k = GetParam().width / 1080.0f;
    EXPECT_GT(doll.height, 900 * k) << "the doll is still large";
    EXPECT_TRUE(OnScreen(doll));
    for (const char* above : {"Canvas/Wardrobe/TopBar/Coins", "Canvas/Wardrobe/TopBar/MenuButton",
                              "Canvas/Wardrobe/TopBar/CameraButton"})
      EXPECT_LE(doll.max().y, RectOf(above).y + 0.5f) << "the top of a tall hat is under " << above;
    EXPECT_GE(doll.y, RectOf("Canvas/Wardrobe/BottomPanel").max().y - 0.5f) << "her feet are under the panel";
  }
}

TEST_P(ScreenLayoutTest, TheUnlockOfferLeavesTheDollInViewWithItsControlsInTheBox) {
  EnterBoutique();
  game::ClothButton* locked = nullptr;
  for (auto* b : ShownItemButtons())
    if (!b->cloth->unlocked() && !locked) locked = b;
  ASSERT_TRUE(locked);
  gm().OnChooseItem(locked);
  h.Step(120);  // the later control has faded in
  const std::string box = "Canvas/Wardrobe/UnlockOffer/Box";
  EXPECT_FALSE(Overlap(RectOf(box), RectOf("Canvas/Wardrobe/Doll"))) << "the offer covers the doll";
  ExpectOnScreenAndApart({box + "/CoinBuy", box + "/WatchVideo", box + "/Later"});
  ExpectOnScreenAndApart({box});
  for (const char* c : {"/CoinBuy", "/WatchVideo", "/Later", "/OfferTitle"}) {
    const eng::Rect in = RectOf(box + c), outer = RectOf(box);
    EXPECT_TRUE(in.x >= outer.x && in.y >= outer.y && in.max().x <= outer.max().x &&
                in.max().y <= outer.max().y)
        << c << " sticks out of the offer box";
  }
}

TEST_P(ScreenLayoutTest, ThePhotoHidesEveryWardrobeControl) {
  EnterBoutique();
  game::ShareManager* share = engine().Find("Canvas/Photo")->GetComponent<game::ShareManager>();
  ASSERT_TRUE(share);
  share->OnSaveImage();  // what the camera hides before the capture
  std::vector<eng::GameObject*> todo{engine().Find("Canvas/Wardrobe")};
  while (!todo.empty()) {
    eng::GameObject* g = todo.back();
    todo.pop_back();
    if (!g->activeInHierarchy()) continue;
    EXPECT_FALSE(g->GetComponent<eng::Button>()) << g->name() << " would be in the picture";
    for (auto& c : g->children()) todo.push_back(c.get());
  }
}

TEST_P(ScreenLayoutTest, TheMiniGamesCheckMarksAreCentredUnderTheTopPicture) {
  StartOnMap();
  Tap("Map/UI/MiniGameButton");
  h.Step(2);
  Tap("Canvas/FindDiff/Screen/StartScreen/Panel/PlayButton");
  h.Step(2);
  std::vector<std::string> marks;
  float left = 1e9f, right = -1e9f;
  for (auto& m : engine().Find("Canvas/FindDiff/Screen/CheckMarks")->children())
    if (m->activeSelf()) {
      marks.push_back("Canvas/FindDiff/Screen/CheckMarks/" + m->name());
      left = std::min(left, m->transform().worldRect().x);
      right = std::max(right, m->transform().worldRect().max().x);
    }
  ASSERT_GE(marks.size(), 2u);
  EXPECT_NEAR((left + right) / 2, GetParam().width / 2.0f, 1.0f) << "the row of marks is off centre";
  std::vector<std::string> controls = {
      "Canvas/FindDiff/Screen/Header/LeaveButton", "Canvas/FindDiff/Screen/Header/Lives",
      "Canvas/FindDiff/Screen/Header/Countdown",   "Canvas/FindDiff/Screen/Header/HintButton",
      "Canvas/FindDiff/Screen/ArtAnchor",          "Canvas/FindDiff/Screen/BottomView",
      "Canvas/FindDiff/Screen/ZoomBar/ZoomOut",    "Canvas/FindDiff/Screen/ZoomBar/ZoomIn"};
  controls.insert(controls.end(), marks.begin(), marks.end());
  ExpectOnScreenAndApart(controls);
  ExpectClearOfTheBanner(controls);
}

TEST_P(ScreenLayoutTest, TheMapsButtonsAreOnScreenApartAndOffTheBuildings) {
  StartOnMap();
  const std::vector<std::string> buttons = {"Map/UI/EnterButton", "Map/UI/UnlockNextButton",
                                            "Map/UI/MiniGameButton"};
  ExpectOnScreenAndApart(buttons);
  ExpectClearOfTheBanner(buttons);
  for (int i = 0; i < 4; ++i) {
    const std::string building = "Map/Buildings/Building" + std::to_string(i);
    const eng::Rect b = ScreenRectAtRest(building);
    for (const std::string& button : buttons)
      EXPECT_FALSE(Overlap(RectOf(button), b)) << button << " covers " << building;
  }
}

// The game scene opens on the map with the girl at the boutique's door: the banner must not
// hide her.
TEST_P(ScreenLayoutTest, TheGirlAtTheBoutiqueStandsClearOfTheBanner) {
  StartOnMap();
  const eng::Rect girl = ScreenRectAtRest("Map/Girl");
  EXPECT_FALSE(Overlap(girl, BannerStrip()))
      << "her feet at " << girl.y << ", the banner's top at " << BannerStrip().max().y;
  EXPECT_TRUE(OnScreen(girl));
}

TEST_P(ScreenLayoutTest, TheFinalFramesExitsAreApartBelowThePictureAndClearOfTheBanner) {
  EnterBoutique();
  engine().Find("Canvas/Photo/FinalFrame")->SetActive(true);
  h.Step(2);
  std::vector<std::string> controls = {"Canvas/Photo/FinalFrame/Heading",
                                       "Canvas/Photo/FinalFrame/CardArea/Card"};
  for (const char* exit : {"Save", "Share", "Gallery", "Exit"})
    for (const char* part : {"/Icon", "/Label"})
      controls.push_back(std::string("Canvas/Photo/FinalFrame/") + exit + part);
  // An exit's icon and label are one control; they need only be apart from the others.
  auto exitOf = [](const std::string& p) { return p.substr(0, p.rfind('/')); };
  for (size_t i = 0; i < controls.size(); ++i) {
    EXPECT_TRUE(OnScreen(RectOf(controls[i]))) << controls[i] << " reaches off the screen";
    for (size_t j = i + 1; j < controls.size(); ++j) {
      if (exitOf(controls[i]) == exitOf(controls[j])) continue;
      EXPECT_FALSE(Overlap(RectOf(controls[i]), RectOf(controls[j])))
          << controls[i] << " overlaps " << controls[j];
    }
  }
  ExpectClearOfTheBanner(controls);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayoutTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& i) {
                           std::string s = std::string("window_") + i.param.window;
                           std::replace(s.begin(), s.end(), 'x', '_');
                           return s;
                         });

}  // namespace
}  // namespace game_test
