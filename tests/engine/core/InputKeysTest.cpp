// Keys by name, as scripts and the backends spell them, and a frame's key presses.
#include <gtest/gtest.h>

#include "engine/core/Input.hpp"

namespace {

using eng::Key;

// Letter and digit keys are built from the character code, in lower case. "Ctrl+Shift+Z" therefore
// expects Key('z'), with the shift held only in the modifier bits.
TEST(InputKeys, ChordsReadSdlNamesAndModifiersInAnyCase) {
  const struct {
    const char* text;
    Key key;
    unsigned mods;
  } rows[] = {
      {"Tab", Key::Tab, eng::kModNone},
      {"return", Key::Return, eng::kModNone},
      {"SPACE", Key::Space, eng::kModNone},
      {"Keypad Enter", Key::KeypadEnter, eng::kModNone},
      {"ctrl+q", Key('q'), eng::kModCtrl},
      {"Ctrl+Shift+Z", Key('z'), eng::kModCtrl | eng::kModShift},
      {"control+y", Key('y'), eng::kModCtrl},
      {"Alt+Return", Key::Return, eng::kModAlt},
      {"shift+tab", Key::Tab, eng::kModShift},
      {"F11", Key::F11, eng::kModNone},
      {"f1", Key::F1, eng::kModNone},
      {"m", Key('m'), eng::kModNone},
      {"7", Key('7'), eng::kModNone},
      {"Left", Key::Left, eng::kModNone},
      {"PageDown", Key::PageDown, eng::kModNone},
      {"Escape", Key::Escape, eng::kModNone},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    auto k = eng::ParseKeyChord(r.text);
    // Stops here on a failed parse, because the next two lines dereference k.
    ASSERT_TRUE(k);
    EXPECT_EQ(k->key, r.key);
    EXPECT_EQ(k->mods, r.mods);
  }
  // Most of these sit close to a valid chord: "ctrl+" has a modifier but no key, F0 and F13 lie
  // just outside F1 to F12, and "qq" and "F1x" begin with a valid name, so a matching prefix is
  // not enough.
  for (const char* bad : {"", "Banana", "ctrl+", "hyper+a", "F13", "F0", "+", "ctrl++", "qq", "F1x"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(eng::ParseKeyChord(bad));
  }
}

TEST(InputKeys, EveryNamedKeyReadsBackFromItsName) {
  std::vector<Key> keys{Key::Backspace, Key::Tab,    Key::Return,   Key::Escape,      Key::Space,
                        Key::Up,        Key::Down,   Key::Left,     Key::Right,       Key::Home,
                        Key::End,       Key::PageUp, Key::PageDown, Key::KeypadEnter, Key::F12};
  for (char c = 'a'; c <= 'z'; ++c) keys.push_back(Key(c));
  for (char c = '0'; c <= '9'; ++c) keys.push_back(Key(c));
  // Counts up from F1, which holds only while F1 to F12 have consecutive values.
  for (int f = 0; f < 12; ++f) keys.push_back(Key(int(Key::F1) + f));
  for (Key k : keys) {
    const std::string name = eng::KeyName(k);
    SCOPED_TRACE(name);
    // KeyName answers an unknown key with an empty string, so this is checked before the name is
    // read back.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(eng::KeyFromName(name), k);
  }
  EXPECT_EQ(eng::KeyName(Key(0x7fff)), "") << "a number no key has";
}

TEST(InputKeys, PressesLastOneFrameAndAConsumedOneIsSeenByNoOneAfter) {
  eng::Input in;
  in.PushKey({Key::Tab, eng::kModNone, false});
  in.PushKey({Key('z'), eng::kModCtrl, false});
  // Consuming blanks the entry to Key::None and does not erase it, so the presses after it keep
  // their indexes: 'z' is still at 1 and the size stays 2.
  in.ConsumeKey(0);
  in.ConsumeKey(7);  // past the end: nothing
  ASSERT_EQ(in.keyPresses().size(), 2u);
  EXPECT_EQ(in.keyPresses()[0].key, Key::None);
  EXPECT_EQ(in.keyPresses()[1].key, Key('z'));
  in.EndFrame();
  EXPECT_TRUE(in.keyPresses().empty());
}

}  // namespace
