// The menu's main panel as a player sees it: the whole doll stands between the title and the
// Play button, and the controls are apart and clear of the backdrop's stars and hearts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "tests/game/ScreenChecks.hpp"
#include "tests/game/menu/MenuSceneFixture.hpp"

namespace game_test {
namespace {

class MainPanelLayoutTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    LoadMenu();
    Back();  // from the level chooser to the main panel
    ASSERT_EQ(TopPanel(), "MainPanel");
  }
  eng::Image& ImageAt(const std::string& path) {
    eng::GameObject* g = h.engine().Find("Canvas/MainPanel/" + path);
    EXPECT_TRUE(g && g->activeInHierarchy()) << path << " is not shown";
    return *g->GetComponent<eng::Image>();
  }
};

const std::vector<std::string> kControls = {
    "Title", "Play", "Buttons/Gallery", "Buttons/MoreGames", "Buttons/Rate", "Buttons/Settings"};

TEST_F(MainPanelLayoutTest, TheControlsAreApartAndClearOfTheBackdropsDecoration) {
  const eng::Image& backdrop = ImageAt("Backdrop");
  for (size_t i = 0; i < kControls.size(); ++i) {
    const eng::Rect a = ImageAt(kControls[i]).transform().worldRect();
    EXPECT_EQ(DecorationPixelsUnder(backdrop, a), 0)
        << "a star or heart of the backdrop under " << kControls[i];
    for (size_t j = i + 1; j < kControls.size(); ++j)
      EXPECT_FALSE(Overlap(a, ImageAt(kControls[j]).transform().worldRect()))
          << kControls[i] << " overlaps " << kControls[j];
  }
}

TEST_F(MainPanelLayoutTest, TheWholeDollIsInViewBetweenTheTitleAndPlay) {
  const eng::Rect title = VisibleRect(ImageAt("Title")), play = VisibleRect(ImageAt("Play"));
  for (const char* layer : {"Doll/Girl", "Doll/Dress", "Doll/Shoes", "Doll/Hair"}) {
    const eng::Image& image = ImageAt(layer);
    if (!image.activeSprite()) continue;
    const eng::Rect drawn = VisibleRect(image);
    EXPECT_FALSE(Overlap(drawn, title)) << layer << " runs into the title";
    EXPECT_FALSE(Overlap(drawn, play)) << layer << " is partly hidden behind Play";
  }
}

}  // namespace
}  // namespace game_test
