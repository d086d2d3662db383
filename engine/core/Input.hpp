// Input of one frame: pointer presses (mouse or touch, in screen pixels with the origin at
// the lower left), scroll-wheel and touchpad-swipe movement, the back key and the keyboard.
// The backend feeds it before each frame; it is cleared at the end of the frame.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type;
  glm::vec2 position;  // screen pixels, origin lower left
};

// One turn of the wheel or one touchpad swipe step over a screen point. delta is in wheel
// notches (fractions for touchpads): x > 0 to the right, y > 0 away from the user (up).
struct ScrollEvent {
  glm::vec2 position;  // screen pixels, origin lower left
  glm::vec2 delta;
};

// A key, whatever the keyboard layout prints on it: letters and digits are their lower-case
// character, the others have names of their own. Names are spelled as SDL spells them
// ("Tab", "Return", "Escape", "Space", "Left", "F11", "Keypad Enter", "A", "7").
enum class Key : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  // '0'..'9' and 'a'..'z' are their characters (Key('q')).
  Up = 0x100,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  KeypadEnter,
  F1,
  F11 = F1 + 10,
  F12,
};

// Modifier keys held with a key, joined as bits.
enum KeyMod : unsigned { kModNone = 0, kModCtrl = 1, kModShift = 2, kModAlt = 4, kModGui = 8 };

struct KeyPress {
  Key key = Key::None;
  unsigned mods = kModNone;
  bool repeat = false;  // the key is held and the system repeats it
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// "Tab" -> Key::Tab, "q" or "Q" -> Key('q'); case does not matter. None for a name it does not know.
Key KeyFromName(std::string_view name);
std::string KeyName(Key key);
// A key with modifiers joined by '+', as "ctrl+shift+z" or "Alt+Return" (case does not matter;
// "control", "cmd"/"super" and "option" are the same modifiers). None for an unknown name.
std::optional<KeyPress> ParseKeyChord(std::string_view text);

class Input {
 public:
  void PushPointer(PointerEvent::Type type, glm::vec2 position);
  void PushScroll(glm::vec2 position, glm::vec2 delta) { scrolls_.push_back({position, delta}); }
  void PressBack() { backHeld_ = true, backDown_ = true; }
  void ReleaseBack() {
    if (backHeld_) backUp_ = true;
    backHeld_ = false;
  }
  // A key went down (or repeated) this frame; the back key (Escape) does not come here.
  void PushKey(KeyPress press) { keys_.push_back(press); }

  const std::vector<PointerEvent>& pointerEvents() const { return events_; }
  const std::vector<ScrollEvent>& scrollEvents() const { return scrolls_; }
  const std::vector<KeyPress>& keyPresses() const { return keys_; }
  glm::vec2 pointerPosition() const { return position_; }
  bool pointerHeld() const { return held_; }
  // The back key went down / came up during this frame (it acts on release).
  bool backKeyDown() const { return backDown_; }
  bool backKeyUp() const { return backUp_; }
  bool backKeyHeld() const { return backHeld_; }
  // Something drawn over the game (a full-screen ad) took this frame's back key: nothing after
  // this call sees it go down or up.
  void ConsumeBack() { backDown_ = backUp_ = false; }
  // A key press of this frame was acted on: nothing after this call sees it.
  void ConsumeKey(size_t index) {
    if (index < keys_.size()) keys_[index].key = Key::None;
  }

  void EndFrame();

 private:
  std::vector<PointerEvent> events_;
  std::vector<ScrollEvent> scrolls_;
  std::vector<KeyPress> keys_;
  glm::vec2 position_{0.0f};
  bool held_ = false;
  bool backHeld_ = false, backDown_ = false, backUp_ = false;
};

}  // namespace eng
