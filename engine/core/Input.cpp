/*
 * Translates between key names and Key codes, and keeps the pointer, scroll and key input of one
 * frame. KeyFromName and KeyName share one name table, and ParseKeyChord uses KeyFromName for the
 * part after the modifiers. Input gathers events until EndFrame drops them, while the pointer
 * position and the held states carry over to later frames.
 */
#include "engine/core/Input.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace eng {

namespace {

struct NamedKey {
  const char* name;
  Key key;
};

// The keys with names of their own; letters, digits and F1..F12 are worked out.
constexpr std::array kNamedKeys{
    NamedKey{"Backspace", Key::Backspace},
    NamedKey{"Tab", Key::Tab},
    NamedKey{"Return", Key::Return},
    NamedKey{"Escape", Key::Escape},
    NamedKey{"Space", Key::Space},
    NamedKey{"Up", Key::Up},
    NamedKey{"Down", Key::Down},
    NamedKey{"Left", Key::Left},
    NamedKey{"Right", Key::Right},
    NamedKey{"Home", Key::Home},
    NamedKey{"End", Key::End},
    NamedKey{"PageUp", Key::PageUp},
    NamedKey{"PageDown", Key::PageDown},
    NamedKey{"Keypad Enter", Key::KeypadEnter},
};

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

Key KeyFromName(std::string_view name) {
  const std::string n = Lower(name);
  // Letters and digits are their own codes in lower case, so "Q" becomes Key('q').
  if (n.size() == 1 && (std::isalnum(static_cast<unsigned char>(n[0])))) return Key(n[0]);
  for (const NamedKey& k : kNamedKeys)
    if (Lower(k.name) == n) return k.key;
  if (n == "enter") return Key::Return;
  if (n == "esc") return Key::Escape;
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
    int number = 0;
    for (size_t i = 1; i < n.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(n[i]))) return Key::None;
      number = number * 10 + (n[i] - '0');
    }
    // "f12" gives 12 and so F1 + 11, which is F12; "f0" and "f13" fall through to None.
    if (number >= 1 && number <= 12) return Key(int(Key::F1) + number - 1);
  }
  return Key::None;
}

// Gives names that KeyFromName reads back to the same key; a key with no name, such as None, gives
// an empty string.
std::string KeyName(Key key) {
  const int k = int(key);
  if ((k >= '0' && k <= '9') || (k >= 'a' && k <= 'z')) return std::string(1, char(std::toupper(k)));
  if (k >= int(Key::F1) && k <= int(Key::F12)) return "F" + std::to_string(k - int(Key::F1) + 1);
  for (const NamedKey& n : kNamedKeys)
    if (n.key == key) return n.name;
  return "";
}

std::optional<KeyPress> ParseKeyChord(std::string_view text) {
  KeyPress press;
  // The key is after the last '+' (a lone "+" is no key we know).
  const size_t plus = text.rfind('+');
  const std::string_view keyPart = plus == std::string_view::npos ? text : text.substr(plus + 1);
  std::string_view modPart = plus == std::string_view::npos ? std::string_view{} : text.substr(0, plus);
  press.key = KeyFromName(keyPart);
  if (press.key == Key::None) return std::nullopt;
  // Takes one modifier off the front per pass: "ctrl+shift" yields "ctrl", then "shift", then ends
  // empty. One unknown modifier rejects the whole chord.
  while (!modPart.empty()) {
    const size_t cut = modPart.find('+');
    const std::string m = Lower(modPart.substr(0, cut));
    if (m == "ctrl" || m == "control")
      press.mods |= kModCtrl;
    else if (m == "shift")
      press.mods |= kModShift;
    else if (m == "alt" || m == "option")
      press.mods |= kModAlt;
    else if (m == "gui" || m == "cmd" || m == "super" || m == "meta")
      press.mods |= kModGui;
    else
      return std::nullopt;
    modPart = cut == std::string_view::npos ? std::string_view{} : modPart.substr(cut + 1);
  }
  return press;
}

// A press and release within one frame leave held_ false, so such a tap shows only in the event
// list.
void Input::PushPointer(PointerEvent::Type type, glm::vec2 position) {
  events_.push_back({type, position});
  position_ = position;
  if (type == PointerEvent::Type::Down) held_ = true;
  if (type == PointerEvent::Type::Up) held_ = false;
}

// backHeld_ is left alone, because ReleaseBack needs it to report a release that comes frames
// after the press.
void Input::EndFrame() {
  events_.clear();
  scrolls_.clear();
  keys_.clear();
  backDown_ = false;
  backUp_ = false;
}

}  // namespace eng
