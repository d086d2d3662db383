// Every control the player taps in the game scene is heard: the wardrobe's side buttons, the
// stage arrows and the way to the map, the pop-ups over the wardrobe, the final frame and the
// map's buttons click as the menu's buttons do; a control that takes no tap stays silent.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace game_test {
namespace {

class ButtonClickTest : public GameSceneFixture {
 protected:
  void SetUp() override { eng::Log::SetConsole(false); }

  // A locked item that is no present, offered on the unlock panel.
  void OfferALockedItem(float wait = 1.0f) {
    for (auto& item : gm().clothes)
      if (!item->unlocked() && !item->present) {
        gm().OnChooseItem(item);
        break;
      }
    h.StepSeconds(wait);  // by default the panel's "later" control has faded in
  }
  void TakeAPhoto() {
    Tap(WardrobePath("TopBar/CameraButton"));
    h.Step(4);
  }
};

// Some controls also open an item list, which clicks as well; both plays start the one "click"
// source in the same frame, so the player hears one click.
TEST_F(ButtonClickTest, EveryControlOfTheGameSceneClicks) {
  struct Case {
    const char* control;
    std::function<void()> before;
    bool onMap = false;
  };
  const Case cases[] = {
      {"Canvas/Wardrobe/SideButtons/TakeOffAllButton", nullptr},
      {"Canvas/Wardrobe/SideButtons/UndoButton", [this] { gm().OnTakeOffAll(); }},
      {"Canvas/Wardrobe/ToMapButton", nullptr},
      {"Canvas/Wardrobe/BottomPanel/ArrowRight", nullptr},
      {"Canvas/Wardrobe/CoinVideo", nullptr},
      {"Canvas/Wardrobe/ShopPanel/Box/Close",
       [this] { engine().Find("Canvas/Wardrobe/ShopPanel")->SetActive(true); }},
      {"Canvas/Wardrobe/UnlockOffer/Box/CoinBuy", [this] { OfferALockedItem(); }},
      {"Canvas/Wardrobe/UnlockOffer/Box/Later", [this] { OfferALockedItem(); }},
      {"Canvas/Photo/FinalFrame/Save/Icon", [this] { TakeAPhoto(); }},
      {"Canvas/Photo/FinalFrame/Share/Icon", [this] { TakeAPhoto(); }},
      {"Canvas/Photo/FinalFrame/Dressing/Icon", [this] { TakeAPhoto(); }},
      {"Canvas/Photo/FinalFrame/Exit/Icon", [this] { TakeAPhoto(); }},
      {"Map/UI/EnterButton", nullptr, true},
      {"Map/UI/UnlockNextButton", nullptr, true},
      {"Map/UI/MiniGameButton", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    if (c.onMap)
      StartOnMap();
    else
      StartGame();
    if (c.before) c.before();
    h.Step();
    const int clicks = Plays("click");
    Tap(c.control);
    EXPECT_GT(Plays("click"), clicks);
  }
}

// The offer panel's "later" control takes no taps in its first half second, while it cannot be
// seen: such a tap makes no sound either.
TEST_F(ButtonClickTest, AControlThatTakesNoTapIsSilent) {
  StartGame();
  OfferALockedItem(0.1f);
  const int clicks = Plays("click");
  Tap("Canvas/Wardrobe/UnlockOffer/Box/Later");
  EXPECT_EQ(Plays("click"), clicks);
  EXPECT_TRUE(engine().Find("Canvas/Wardrobe/UnlockOffer")->activeSelf()) << "the tap did nothing";
}

}  // namespace
}  // namespace game_test
