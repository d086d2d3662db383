// The enlarged photo's "Wear again" as a player sees it, on the screens of three window sizes: on
// the screen, clear of the ad banner, of the photo itself and of every other control of the
// gallery, its words on one line inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/ui/Text.hpp"
#include "game/SceneTable.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "game/photo/PhotoLooks.hpp"
#include "tests/game/SceneTestServices.hpp"
#include "tests/game/ScreenChecks.hpp"
#include "tests/support/ScreenCase.hpp"
#include "tests/support/UiHarness.hpp"

namespace game_test {
namespace {

using testing_support::ScreenCase;

// The fixture runs the menu scene in a window of the parameter's size, with the game's data
// directory inside the harness's temporary one. The test stores a picture and its look, loads the
// menu, opens the gallery and taps the picture, and only then reads where the controls lie. RectOf
// fetches both the button's rectangle and those it must keep clear of, so a control that is hidden
// fails the test instead of counting as clear.
class WearAgainLayoutTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  WearAgainLayoutTest() { eng::AppInfo::SetDataDir(h.tempDir() / "data"); }
  ~WearAgainLayoutTest() override { eng::AppInfo::ClearOverrides(); }
  // A missing object fails the check but yields an empty rectangle, so the remaining comparisons
  // still run and report.
  eng::Rect RectOf(const std::string& path) {
    eng::GameObject* g = h.engine().Find(path);
    EXPECT_TRUE(g && g->activeInHierarchy()) << path << " is not shown";
    return g ? g->transform().worldRect() : eng::Rect{};
  }

  // Declared before services, which is built from it. The parameter is set before the fixture is
  // constructed, so GetParam works here.
  testing_support::UiHarness h{GetParam().width, GetParam().height};
  SceneTestServices services{h, "menu"};
};

TEST_P(WearAgainLayoutTest, WearAgainLiesOnTheScreenClearOfThePhotoAndEveryOtherControl) {
  eng::Texture photo(1080, 1920);  // a photo as the camera takes it
  photo.Fill({150, 200, 240, 255});
  std::filesystem::create_directories(eng::AppInfo::DataDir());
  ASSERT_TRUE(eng::WritePngFile(game::DollGalleryPicturePath(0), photo));
  // The look is keyed by the picture's path; without one the enlarged photo would not offer the
  // button at all.
  game::PhotoLooks::Record(*services.store, game::DollGalleryPicturePath(0), "girl_1",
                           {{"dress", "dress_1"}});
  game::LoadScene(h.engine(), "menu");
  h.Step(3);
  h.engine().FindObjectOfType<game::MenuManager>()->ShowPanel("Gallery");
  h.StepSeconds(0.6f);
  ASSERT_TRUE(h.Tap("Canvas/Gallery/List/Content/CellTemplate/Picture"));
  h.Step(2);

  const std::string viewer = "Canvas/Gallery/ViewerArea/Enhanced";
  const eng::Rect mine = RectOf(viewer + "/WearAgain");
  EXPECT_TRUE(mine.x >= 0 && mine.y >= 0 && mine.max().x <= GetParam().width &&
              mine.max().y <= GetParam().height)
      << "it reaches off the screen";
  EXPECT_FALSE(Overlap(mine, testing_support::BannerStrip(GetParam()))) << "it is under the banner";
  // The button is a child of the photo in the hierarchy, yet has to lie outside its parent's
  // rectangle.
  EXPECT_FALSE(Overlap(mine, RectOf(viewer))) << "it covers the photo";
  for (const std::string& other :
       {viewer + "/Share", viewer + "/Delete", viewer + "/Close", std::string("Canvas/Gallery/Back"),
        std::string("Canvas/Gallery/MyLooks"), std::string("Canvas/Gallery/Heading")})
    EXPECT_FALSE(Overlap(mine, RectOf(other))) << "it overlaps " << other;

  const eng::GameObject& label = *h.engine().Find(viewer + "/WearAgain/Label");
  // The size the text asks for is held against the label's own local rectangle, not the world
  // rectangles used for the overlaps.
  const glm::vec2 needs = label.GetComponent<eng::Text>()->preferredSize();
  const eng::Rect room = label.transform().localRect();
  EXPECT_LE(needs.x, room.width) << "the words do not fit across";
  EXPECT_LE(needs.y, room.height) << "the words take more than the button's height";
}

INSTANTIATE_TEST_SUITE_P(Windows, WearAgainLayoutTest, ::testing::ValuesIn(testing_support::kScreens),
                         testing_support::ScreenCaseName);

}  // namespace
}  // namespace game_test
