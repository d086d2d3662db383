// The shipped main menu: the panel stack and the back-key walk, the flag holder, mute, the
// addresses it opens, the girl chooser and the music from the first scene.
#include <gtest/gtest.h>

#include "BuildSettings.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/SceneTable.hpp"
#include "game/audio/Audio.hpp"
#include "game/menu/AppPromoButton.hpp"
#include "game/menu/BooleanCrutch.hpp"
#include "game/menu/GirlChooser.hpp"
#include "game/model/GameModel.hpp"
#include "tests/game/menu/MenuSceneFixture.hpp"

namespace game_test {
namespace {

using MenuTest = MenuSceneFixture;

TEST_F(MenuTest, OpensOnTheLevelChooserAndTheBackKeyWalksThePanels) {
  LoadMenu();
  EXPECT_EQ(TopPanel(), "ChooseLevel");
  EXPECT_FALSE(Shown("Canvas/Gallery"));
  Back();
  EXPECT_EQ(TopPanel(), "MainPanel");
  EXPECT_FALSE(h.engine().quitRequested());

  struct Step {
    const char* tap;
    const char* shows;
    const char* backTo;
  };
  // From the main panel, then the settings of the level chooser (reached from its own button).
  for (Step s : {Step{"Canvas/MainPanel/Buttons/MoreGames", "PromoPanel", "MainPanel"},
                 Step{"Canvas/MainPanel/Buttons/Gallery", "Gallery", "MainPanel"},
                 Step{"Canvas/MainPanel/Buttons/Settings", "Settings", "ChooseLevel"},
                 Step{"Canvas/ChooseLevel/Settings", "Settings", "ChooseLevel"}}) {
    // Each row starts from the panel the row before it went back to, so their order matters.
    // Settings opened from the main panel goes back to ChooseLevel, and only there can the last
    // row tap the chooser's own settings button.
    h.Tap(s.tap);
    h.StepSeconds(0.6f);
    EXPECT_EQ(TopPanel(), s.shows) << s.tap;
    Back();
    EXPECT_EQ(TopPanel(), s.backTo) << "back from " << s.shows;
  }
  // The last row left the level chooser in front, so its on-screen Back button can be tapped here;
  // it must lead to the same panel as the back key.
  h.Tap("Canvas/ChooseLevel/Back");
  h.StepSeconds(0.6f);
  EXPECT_EQ(TopPanel(), "MainPanel");
  Back();
  EXPECT_TRUE(h.engine().quitRequested()) << "the main panel's back key quits";
}

// The back key follows the scene's panel list, not a rule of the code: a panel whose entry says
// "back to the gallery" leads there, and a name no entry has is refused with a log line.
TEST_F(MenuTest, ThePanelListDecidesWhereTheBackKeyLeads) {
  LoadMenu();
  // The entries are changed in place, by reference, before the panel is shown. With Settings
  // leading to Gallery and Gallery's entry untouched, two back presses must go Settings, Gallery,
  // MainPanel.
  for (game::MenuPanel& p : menu().panels)
    if (p.panel && p.panel->gameObject().name() == "Settings") p.back = "Gallery";
  menu().ShowPanel("Settings");
  h.StepSeconds(0.6f);
  EXPECT_EQ(TopPanel(), "Settings");
  Back();
  EXPECT_EQ(TopPanel(), "Gallery") << "the entry's back panel";
  Back();
  EXPECT_EQ(TopPanel(), "MainPanel") << "the gallery's own entry";

  // Emptied so that the line looked for below can only come from the refused call.
  h.log().Clear();
  menu().ShowPanel("NoSuchPanel");
  h.StepSeconds(0.6f);
  EXPECT_TRUE(h.log().Contains("Menu: no panel named 'NoSuchPanel'"));
  EXPECT_EQ(TopPanel(), "MainPanel");
  Back();
  EXPECT_TRUE(h.engine().quitRequested()) << "the main panel kept its back action";
}

TEST_F(MenuTest, PlayWithoutLevelsLoadsTheGameAtOnce) {
  LoadMenu();
  menu().hasLevels = false;
  menu().OnPlay();
  // Checked before any step: the loading text must be up as soon as OnPlay returns, and the single
  // step after it must be enough to make the game the active scene.
  EXPECT_TRUE(h.engine().Find("Overlay/Loading")->activeSelf());
  h.Step();
  EXPECT_EQ(h.engine().activeScene(), game::SceneTable::Number("game"));
}

TEST_F(MenuTest, ThePanelSlidesInFromTheRightAtAlphaZero) {
  LoadMenu();
  Back();
  auto* promo = h.engine().Find("Canvas/PromoPanel")->GetComponent<eng::CanvasGroup>();
  // Read while the panel is still at rest; ShowPromo moves it at once, so a later reading would
  // give the start of the slide instead of its end.
  const float home = promo->transform().position().x;
  menu().ShowPromo();
  // No frame is stepped between ShowPromo and these two checks, so they see the slide's starting
  // state: fully transparent and 540 / 2 = 270 pixels to the right of home.
  EXPECT_FLOAT_EQ(promo->alpha, 0.0f);
  EXPECT_NEAR(promo->transform().position().x, home + 270.0f, 0.5f) << "half of a 540-pixel screen";
  h.StepSeconds(0.55f);
  EXPECT_NEAR(promo->transform().position().x, home, 0.01f);
  EXPECT_GT(promo->alpha, 0.9f);
}

TEST_F(MenuTest, BackFromTheFinalFrameOpensTheGalleryOnceAndHoldersDoNotPileUp) {
  LoadMenu();
  // This holder outlives scene loads, so the pointer stays usable through the loads below, and the
  // later comparison with it proves that no other holder took its place.
  game::BooleanCrutch* keeper = game::BooleanCrutch::Keeper(h.engine());
  ASSERT_NE(keeper, nullptr);
  game::LoadScene(h.engine(), "game");
  h.Step(2);
  keeper->SetFromFinalScreen(true);

  LoadMenu();
  EXPECT_EQ(TopPanel(), "Gallery");
  EXPECT_FALSE(Shown("Canvas/ChooseLevel")) << "the level chooser is not shown";
  // Opening the gallery uses the flag up; were it left set, the next menu load would open the
  // gallery again.
  EXPECT_FALSE(keeper->fromFinalScreen);
  EXPECT_EQ(game::BooleanCrutch::Keeper(h.engine()), keeper);
  // Each holder adds 1 if it is kept across loads and 0 if it belongs to the scene, so the sum
  // counts only the lasting ones. The menu's own copy may exist beside the keeper without failing
  // this.
  int keepers = 0;
  for (auto* b : h.engine().FindObjectsOfType<game::BooleanCrutch>(true))
    keepers += b->gameObject().dontDestroyOnLoad();
  EXPECT_EQ(keepers, 1);
  Back();
  EXPECT_EQ(TopPanel(), "MainPanel");

  // The menu's own holder (a later copy) raises the run-long flag.
  game::BooleanCrutch* local = nullptr;
  for (auto* b : h.engine().FindObjectsOfType<game::BooleanCrutch>(true))
    if (b != keeper) local = b;
  ASSERT_NE(local, nullptr);
  local->SetFromFinalScreen(true);
  // The flag was set on the scene's copy but is read from the keeper, because the copy goes away
  // with its scene and only the keeper can carry the flag into the next load.
  EXPECT_TRUE(keeper->fromFinalScreen);
  LoadMenu();
  EXPECT_EQ(TopPanel(), "Gallery");
}

TEST_F(MenuTest, MuteSilencesEverySoundAndUnmuteGivesEachFullVolume) {
  LoadMenu();
  game::Audio* audio = game::Audio::Of(h.engine());
  ASSERT_NE(audio, nullptr) << "the sound registry starts in the menu";
  ASSERT_GE(audio->sounds.size(), 2u);
  menu().Mute(true);
  for (auto& s : audio->sounds) {
    EXPECT_EQ(s.source->volume, 0.0f) << s.name;
    // Muting has to log each sound by name.
    EXPECT_TRUE(h.log().Contains(s.name));
  }
  // SoundOn is the control that turns sound on, so it is the one shown while muted; SoundOff takes
  // its place after unmuting.
  EXPECT_TRUE(h.engine().Find("Canvas/Settings/Box/SoundOn")->activeSelf());
  EXPECT_FALSE(h.engine().Find("Canvas/Settings/Box/SoundOff")->activeSelf());
  menu().Mute(false);
  // Unmuting sets each source to 1.0 and not to the sound's configured volume, which is printed on
  // failure for comparison.
  for (auto& s : audio->sounds)
    EXPECT_EQ(s.source->volume, 1.0f) << s.name << " (configured " << s.volume << ")";
  EXPECT_FALSE(h.engine().Find("Canvas/Settings/Box/SoundOn")->activeSelf());
  EXPECT_TRUE(h.engine().Find("Canvas/Settings/Box/SoundOff")->activeSelf());
}

// The registry's volumes outlive the menu scene, so a menu loaded again after a trip into the
// game shows the switch as the player left it.
TEST_F(MenuTest, TheSoundSwitchShowsTheRealStateAfterATripIntoTheGame) {
  // Muted comes first, so the second round loads its menu with the registry still silent and must
  // bring both the volume and the switch back.
  for (bool mute : {true, false}) {
    SCOPED_TRACE(mute ? "muted" : "unmuted");
    LoadMenu();
    menu().Mute(mute);
    game::LoadScene(h.engine(), "game");
    h.Step(3);
    LoadMenu();
    EXPECT_EQ(game::Audio::Of(h.engine())->sounds.front().source->volume, mute ? 0.0f : 1.0f);
    EXPECT_EQ(h.engine().Find("Canvas/Settings/Box/SoundOn")->activeSelf(), mute) << "turn sound on";
    EXPECT_EQ(h.engine().Find("Canvas/Settings/Box/SoundOff")->activeSelf(), !mute) << "turn sound off";
  }
}

TEST_F(MenuTest, MusicStartsInTheMenuAndCarriesOnIntoTheGame) {
  LoadMenu();
  // Counts the recorded starts of clips with "Theme" in their name. The record is not cleared
  // during the test, so the count is a running total: still 1 after the second menu load means
  // that the music was never restarted.
  auto themePlays = [&] {
    int n = 0;
    for (auto& r : audio->Calls(eng::RecordingAudioDevice::Call::Play))
      n += r.clip.find("Theme") != std::string::npos;
    return n;
  };
  EXPECT_EQ(themePlays(), 1);
  game::Audio* registry = game::Audio::Of(h.engine());
  game::LoadScene(h.engine(), "game");
  h.Step(3);
  LoadMenu();
  EXPECT_EQ(game::Audio::Of(h.engine()), registry);
  EXPECT_EQ(themePlays(), 1) << "the theme is not started again";
}

TEST_F(MenuTest, StorePagesAndThePrivacyPageOpenThroughTheOpener) {
  LoadMenu();
  Back();
  menu().ShowPromo();
  h.StepSeconds(0.6f);
  h.Tap("Canvas/PromoPanel/Apps/App0");
  h.Tap("Canvas/PromoPanel/Apps/App2");
  // Closes the promo panel so that the Rate button on the main panel can be tapped below.
  Back();
  menu().OnRateUs();
  h.Tap("Canvas/MainPanel/Buttons/Rate");
  menu().OpenPrivacyPolicy();
  // Expected twice in the list: once for the direct OnRateUs call and once for the tap on the Rate
  // button. The list also fixes the order, so the calls above cannot be rearranged freely.
  const std::string own = std::string("market://details?id=") + build_settings::kBundleId;
  EXPECT_EQ(opener.opened, (std::vector<std::string>{"market://details?id=town.wardrobe.bakery",
                                                     "market://details?id=town.wardrobe.salon", own, own,
                                                     build_settings::kPrivacyUrl}));
  EXPECT_TRUE(std::string(build_settings::kPrivacyUrl).ends_with("/Privacy-policy.html"));
  EXPECT_TRUE(h.log().Contains("town.wardrobe.bakery"));
}

TEST_F(MenuTest, BundleIdentifiersComeFromSpriteNames) {
  LoadMenu();
  struct Case {
    const char* spriteName;
    const char* opened;  // none: refused
  };
  // The leading "p_" is dropped, so "p_com.example.app" opens com.example.app. The other names
  // must open nothing: "ab" leaves no identifier, "x&y=1" holds characters that would change the
  // address's query, and "-help" begins with a dash.
  for (Case c : {Case{"p_com.example.app", "market://details?id=com.example.app"}, Case{"ab", nullptr},
                 Case{"p_x&y=1", nullptr}, Case{"p_-help", nullptr}}) {
    // The opener adds to its list, so without this each case would also see the addresses of the
    // earlier ones.
    opener.opened.clear();
    eng::GameObject* g = h.Create("Promo");
    auto* img = g->AddComponent<eng::Image>();
    auto texture = eng::Texture::Create(2, 2);
    texture->name = c.spriteName;
    img->sprite = eng::Sprite::Create(texture);
    menu().OpenUrlByBundle(img);
    EXPECT_EQ(opener.opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{})
        << c.spriteName;
  }
  // The promo panel's own buttons take their identifier by another route than OpenUrlByBundle: the
  // sprite name is used as it stands, without a prefix to drop.
  menu().ShowPromo();
  h.Step(2);
  auto* promo = h.engine().Find("Canvas/PromoPanel/Apps/App2")->GetComponent<game::AppPromoButton>();
  EXPECT_EQ(promo->bundleId(), "town.wardrobe.salon") << "the whole sprite name, nothing cut";
}

TEST_F(MenuTest, EachGirlOfTheCatalogueCanBeChosenAndStartsTheGame) {
  LoadMenu();
  auto* chooser = h.engine().FindObjectOfType<game::GirlChooser>();
  ASSERT_NE(chooser, nullptr);
  const auto& girls = game::Model(h.engine()).catalogue.girls;
  ASSERT_EQ(chooser->cards().size(), girls.size());
  ASSERT_EQ(girls.size(), 8u);
  for (size_t i = 0; i < girls.size(); ++i) {
    // Choosing a girl leaves the menu, so each girl after the first needs it loaded again.
    if (i > 0) LoadMenu();
    if (i == 0) {
      h.Tap("Canvas/ChooseLevel/Girls/" + girls[i]);  // a real tap on the card
    } else {
      // The other cards have their click handler called directly. No frame passes in between, so
      // the loading text can be seen before the step that changes the scene; the tap above needs
      // no such step after it.
      eng::GameObject* card = h.engine().Find("Canvas/ChooseLevel/Girls/" + girls[i]);
      ASSERT_NE(card, nullptr) << girls[i];
      card->GetComponent<eng::Button>()->onClick.Invoke();
      EXPECT_TRUE(h.engine().Find("Overlay/Loading")->activeSelf()) << "the loading text shows";
      h.Step();
    }
    EXPECT_EQ(game::Model(h.engine()).session.girlName, girls[i]);
    EXPECT_EQ(h.engine().activeScene(), game::SceneTable::Number("game"));
  }
}

}  // namespace
}  // namespace game_test
