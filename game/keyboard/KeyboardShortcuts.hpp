// KeyboardShortcuts: the game's keys beside the focus ring's (engine/ui/FocusNavigator.hpp).
//   Ctrl+Z   undo      presses the wardrobe's undo button
//   Ctrl+Shift+Z, Ctrl+Y   redo   presses its redo button, where the wardrobe has one
//   C        camera    presses the camera button
//   M        sound     mutes or unmutes the game, as the menu's sound switch does
//   Ctrl+Q   quit      ends the game, as the back key does on the main menu
// A key that presses a button works only while that button could be tapped (shown, not under
// a pop-up or an ad), and does exactly what the tap does, click sound included. The window's
// own keys (F11, Alt+Enter: fullscreen) belong to the desktop backend. Lives for the whole run
// (InstallKeyboardShortcuts makes it once, kept across scene loads). A folder of its own: it
// reaches the sound registry and the menu, which the kit is below.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/Input.hpp"

namespace game {

class KeyboardShortcuts : public eng::Component {
 public:
  struct Shortcut {
    eng::KeyPress key;
    // The button pressed: the shown control whose click runs this operation.
    std::string operation;
  };
  // The shortcuts that press a button; one whose button is not on screen does nothing.
  static const std::vector<Shortcut>& ButtonShortcuts();

  static void Describe(eng::TypeBuilder<KeyboardShortcuts>&) {}

 protected:
  void Update() override;

 private:
  bool PressButtonRunning(const std::string& operation);
  void ToggleSound();
};

// Makes the run-long object holding the shortcuts, once per engine.
void InstallKeyboardShortcuts(eng::Engine& engine);

}  // namespace game
