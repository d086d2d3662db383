// The menu as a player sees it: on the main panel the whole doll stands between the title and
// the Play button, and the controls are apart, above the ad banner and clear of the backdrop's
// stars and hearts; the
// level chooser's cards are on the screen, apart and below its heading and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "tests/game/ScreenChecks.hpp"
#include "tests/game/menu/MenuSceneFixture.hpp"

namespace game_test {
namespace {

class MenuLayoutTest : public MenuSceneFixture {
 protected:
  void SetUp() override { LoadMenu(); }
  void ToMainPanel() {
    Back();  // from the level chooser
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

TEST_F(MenuLayoutTest, TheControlsAreApartAndClearOfTheBackdropsDecoration) {
  ToMainPanel();
  const eng::Image& backdrop = ImageAt("Backdrop");
  for (size_t i = 0; i < kControls.size(); ++i) {
    const eng::Rect a = ImageAt(kControls[i]).transform().worldRect();
    EXPECT_EQ(DecorationPixelsUnder(backdrop, a), 0)
        << "a star or heart of the backdrop under " << kControls[i];
    // The ad banner's strip, 900 x 140 at the bottom centre of the 1080 x 1920 canvas (here 540 x 960).
    EXPECT_FALSE(Overlap(a, {45, 0, 450, 70})) << kControls[i] << " is under the banner";
    for (size_t j = i + 1; j < kControls.size(); ++j)
      EXPECT_FALSE(Overlap(a, ImageAt(kControls[j]).transform().worldRect()))
          << kControls[i] << " overlaps " << kControls[j];
  }
}

// The main panel's buttons are a row that lays out whatever buttons it holds: a fifth one joins
// the row, all in one line, centred, apart and on the screen.
TEST_F(MenuLayoutTest, AFifthButtonJoinsTheRowCentredAndApart) {
  ToMainPanel();
  eng::GameObject* row = h.engine().Find("Canvas/MainPanel/Buttons");
  ASSERT_NE(row, nullptr);
  h.engine().Instantiate(*h.engine().Find("Canvas/MainPanel/Buttons/Gallery"), row);
  h.Step();
  std::vector<eng::Rect> buttons;
  for (auto& b : row->children())
    if (b->activeInHierarchy()) buttons.push_back(b->transform().worldRect());
  ASSERT_EQ(buttons.size(), 5u);
  const eng::Rect screen{0, 0, 540, 960};
  for (size_t i = 0; i < buttons.size(); ++i) {
    const eng::Rect& a = buttons[i];
    EXPECT_NEAR(a.y, buttons[0].y, 0.5f) << "button " << i << " is out of the row";
    EXPECT_TRUE(a.x >= 0 && a.max().x <= screen.width) << "button " << i << " is off the screen";
    if (i > 0) {
      EXPECT_GT(a.x, buttons[i - 1].max().x) << "buttons " << i - 1 << ", " << i;
    }
  }
  EXPECT_NEAR(buttons.front().x, screen.width - buttons.back().max().x, 1.0f) << "the row is centred";
}

TEST_F(MenuLayoutTest, TheWholeDollIsInViewBetweenTheTitleAndPlay) {
  ToMainPanel();
  const eng::Rect title = VisibleRect(ImageAt("Title")), play = VisibleRect(ImageAt("Play"));
  for (const char* layer : {"Doll/Girl", "Doll/Dress", "Doll/Shoes", "Doll/Hair"}) {
    const eng::Image& image = ImageAt(layer);
    if (!image.activeSprite()) continue;
    const eng::Rect drawn = VisibleRect(image);
    EXPECT_FALSE(Overlap(drawn, title)) << layer << " runs into the title";
    EXPECT_FALSE(Overlap(drawn, play)) << layer << " is partly hidden behind Play";
  }
}

TEST_F(MenuLayoutTest, TheGirlsCardsAreOnTheScreenApartAndBelowTheHeading) {
  ASSERT_EQ(TopPanel(), "ChooseLevel");
  std::vector<eng::Rect> cards;
  for (auto& c : h.engine().Find("Canvas/ChooseLevel/Girls")->children())
    if (c->activeInHierarchy()) cards.push_back(c->transform().worldRect());
  ASSERT_EQ(cards.size(), 8u);
  const eng::Rect screen{0, 0, 540, 960};
  std::vector<eng::Rect> others;
  for (const char* top : {"Heading", "Back", "Settings"})
    others.push_back(h.engine().Find(std::string("Canvas/ChooseLevel/") + top)->transform().worldRect());
  for (size_t i = 0; i < cards.size(); ++i) {
    const eng::Rect& a = cards[i];
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.max().x <= screen.width && a.max().y <= screen.height)
        << "card " << i;
    for (size_t j = i + 1; j < cards.size(); ++j)
      EXPECT_FALSE(Overlap(a, cards[j])) << "cards " << i << ", " << j;
    for (const eng::Rect& o : others) EXPECT_FALSE(Overlap(a, o)) << "card " << i << " under the heading row";
  }
}

}  // namespace
}  // namespace game_test
