/*
 * Each frame's key presses are taken in order and tested for quit, then sound, then the button
 * table. A table entry names an operation, not a button, so the live buttons are searched for one
 * whose click is bound to that name, and the focus navigator presses it. The mute state is kept in
 * the session, not here.
 */
#include "game/keyboard/KeyboardShortcuts.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FocusNavigator.hpp"
#include "game/audio/Audio.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/model/GameModel.hpp"

namespace game {

namespace {

constexpr const char* kObjectName = "KeyboardShortcuts";

bool Matches(const eng::KeyPress& pressed, const eng::KeyPress& wanted) {
  // Modifiers must be equal, not just contained: Ctrl+Shift+Z fits the entry with kModCtrl |
  // kModShift and not the one with kModCtrl alone.
  return !pressed.repeat && pressed.key == wanted.key && pressed.mods == wanted.mods;
}

bool RunsOperation(const eng::Button& b, const std::string& operation) {
  for (const eng::OperationBinding& binding : b.onClick.persistent)
    if (binding.operation == operation) return true;
  return false;
}

}  // namespace

const std::vector<KeyboardShortcuts::Shortcut>& KeyboardShortcuts::ButtonShortcuts() {
  static const std::vector<Shortcut> list{
      {{eng::Key('z'), eng::kModCtrl}, "OnUndo"},
      {{eng::Key('c'), eng::kModNone}, "OnPhoto"},
      {{eng::Key('z'), eng::kModCtrl | eng::kModShift}, "Redo"},
      {{eng::Key('y'), eng::kModCtrl}, "Redo"},
  };
  return list;
}

void KeyboardShortcuts::Update() {
  for (const eng::KeyPress& k : engine().input().keyPresses()) {
    if (k.key == eng::Key::None || k.repeat) continue;
    if (Matches(k, {eng::Key('q'), eng::kModCtrl})) {
      eng::Log::Info("Keyboard: Ctrl+Q, quitting");
      engine().Quit();
      // Leaves the frame's remaining presses unhandled.
      return;
    }
    if (Matches(k, {eng::Key('m'), eng::kModNone})) {
      ToggleSound();
      continue;
    }
    for (const Shortcut& s : ButtonShortcuts())
      if (Matches(k, s.key)) PressButtonRunning(s.operation);
  }
}

bool KeyboardShortcuts::PressButtonRunning(const std::string& operation) {
  auto* focus = engine().FindService<eng::FocusNavigator>();
  if (!focus) return false;
  // A button that PressControl turns down does not end the search; the next one with the same
  // operation is tried, and the first accepted press stops it.
  for (eng::Button* b : engine().FindObjectsOfType<eng::Button>())
    if (RunsOperation(*b, operation) && focus->PressControl(b->gameObject())) return true;
  return false;
}

void KeyboardShortcuts::ToggleSound() {
  Session& session = Model(*this).session;
  // Derived from the session's flag, not from the volumes, so every source with a Sound entry ends
  // at the same volume.
  const bool mute = !session.soundMuted;
  // On the menu its switch does it, so its icon shows the new state.
  if (MenuManager* menu = engine().FindObjectOfType<MenuManager>()) {
    menu->Mute(mute);
    return;
  }
  if (Audio* audio = Audio::Of(engine()))
    for (Sound& s : audio->sounds)
      if (s.source) s.source->volume = mute ? 0.0f : 1.0f;
  session.soundMuted = mute;
}

void InstallKeyboardShortcuts(eng::Engine& engine) {
  if (engine.FindObjectOfType<KeyboardShortcuts>()) return;
  eng::GameObject* g = engine.CreateObject(kObjectName);
  g->AddComponent<KeyboardShortcuts>();
  engine.DontDestroyOnLoad(g);
}

}  // namespace game
