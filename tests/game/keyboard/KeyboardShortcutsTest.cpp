// The game's shortcut keys in the shipped game scene: each presses the button that does its work,
// only while a tap could reach it; M mutes and unmutes, Ctrl+Q quits.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "game/audio/Audio.hpp"
#include "game/keyboard/KeyboardShortcuts.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace game_test {
namespace {

// Sends shortcut keys through the engine's input to a started game scene and reads the result from
// the game's own state: the doll's layers, the number of sounds played, the session's mute flag
// and the quit request. The game is started before the shortcuts are installed, and one more frame
// runs before a test sends its first key. A key press is followed by a single frame, so a test
// whose effect takes longer steps further itself.
class KeyboardShortcutsTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    StartGame();
    game::InstallKeyboardShortcuts(engine());
    h.Step();
  }
  void Key(eng::Key k, unsigned mods = eng::kModNone) {
    engine().input().PushKey({k, mods, false});
    h.Step();
  }
  // Returns an empty string when no dress is both unlocked and not a present, so callers assert on
  // the result before using it.
  std::string FirstDress() {
    for (auto& i : gm().clothes)
      if (i->categoryName == "dress" && i->unlocked() && !i->present) return i->id;
    return "";
  }
  // A missing layer, a hidden one and one without a cloth all read as "", which the tests take to
  // mean nothing is worn.
  std::string Worn(const std::string& category) {
    game::ClothImage* l = Layer(category);
    return l && l->gameObject().activeSelf() && l->currentCloth ? l->currentCloth->id : "";
  }
};

TEST_F(KeyboardShortcutsTest, UndoAndRedoPressTheirButtonsOnlyWhileTheyCanBeTapped) {
  const std::string dress = FirstDress();
  ASSERT_FALSE(dress.empty());
  gm().TakeOn(Item(dress), true);
  h.Step();
  Key(eng::Key('z'));  // no Ctrl: nothing
  EXPECT_EQ(Worn("dress"), dress);
  const int clicks = Plays("click");
  Key(eng::Key('z'), eng::kModCtrl);
  EXPECT_EQ(Worn("dress"), "") << "undone, as a tap on the undo button does";
  EXPECT_EQ(Plays("click"), clicks + 1) << "with the button's click";
  // Ctrl+Shift+Z comes first, then Ctrl+Y. Each round ends with an undo, so the next one has a
  // step to redo.
  for (unsigned redo : {eng::kModCtrl | eng::kModShift, unsigned(eng::kModCtrl)}) {
    Key(redo & eng::kModShift ? eng::Key('z') : eng::Key('y'), redo);
    EXPECT_EQ(Worn("dress"), dress) << "redone through the redo button";
    Key(eng::Key('z'), eng::kModCtrl);
    EXPECT_EQ(Worn("dress"), "");
  }
  // Wearing the dress again gives undo something to take back; if the key got through under the
  // map, the last check would see "".
  gm().TakeOn(Item(dress), true);
  h.Step();
  engine().Find(kMapPath)->SetActive(true);  // the town map over the wardrobe
  h.Step(2);
  Key(eng::Key('z'), eng::kModCtrl);
  engine().Find(kMapPath)->SetActive(false);
  h.Step(2);
  EXPECT_EQ(Worn("dress"), dress) << "no undo button on screen, no undo";
}

TEST_F(KeyboardShortcutsTest, CPressesTheCameraButton) {
  const int shots = Plays("camera");
  Key(eng::Key('c'), eng::kModCtrl);  // Ctrl+C is not the camera
  EXPECT_EQ(Plays("camera"), shots);
  Key(eng::Key('c'));
  h.Step(3);
  EXPECT_EQ(Plays("camera"), shots + 1);
}

TEST_F(KeyboardShortcutsTest, MMutesAndUnmutesEverySound) {
  game::Audio* audio = game::Audio::Of(engine());
  ASSERT_NE(audio, nullptr);
  for (bool muted : {true, false}) {
    Key(eng::Key('m'));
    EXPECT_EQ(model().session.soundMuted, muted);
    for (const game::Sound& s : audio->sounds) {
      // An entry without a source has no volume to compare.
      if (!s.source) continue;
      EXPECT_EQ(s.source->volume, muted ? 0.0f : 1.0f) << s.name;
    }
  }
}

TEST_F(KeyboardShortcutsTest, CtrlQQuits) {
  Key(eng::Key('q'));
  EXPECT_FALSE(engine().quitRequested());
  Key(eng::Key('q'), eng::kModCtrl);
  EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
}  // namespace game_test
