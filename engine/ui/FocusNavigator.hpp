// FocusNavigator: keyboard play. One per engine (engine.Service<FocusNavigator>(), installed
// with the UI by UiSystem::Install); the engine knows nothing of what the controls do.
//
// Keys, in the input phase after the pointer's events:
//   Tab / Shift+Tab    the next / previous control in reading order (see FocusControls.hpp),
//                      round at the ends
//   arrow keys         the nearest control that way; on a KeyboardAimTarget they move the
//                      cross-hair inside it instead (Tab leaves it)
//   Return, Space      press the focused control: a tap at a point where it takes one (on an
//                      aim target, at the cross-hair), through the event system as a finger's
//   (keypad Enter too)
// Keys it acts on are consumed, so the game's shortcuts (or anything reading keys later) do not
// see them. Escape is the back key and never comes here.
//
// The ring shows only once a key has been used: the first such key shows it on the focused (or
// the first) control without moving or pressing anything. A press of the mouse, a finger or a
// wheel turn hides it again; the focus itself is kept for the next key. While it shows, a
// focused control that is no longer one (a panel opened over it, it was hidden) passes the focus
// to the first control of what is shown now; moving onto a control scrolled out of its view
// scrolls it in.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/FocusControls.hpp"
#include "engine/ui/FocusRing.hpp"

namespace eng {

class Engine;

// A component on a control that is tapped at a place of the player's choosing (a picture to
// find things in): the arrow keys move a cross-hair over it and a press taps there.
class KeyboardAimTarget {
 public:
  virtual ~KeyboardAimTarget() = default;
};

class FocusNavigator {
 public:
  explicit FocusNavigator(Engine& engine);
  ~FocusNavigator();
  FocusNavigator(const FocusNavigator&) = delete;
  FocusNavigator& operator=(const FocusNavigator&) = delete;

  GameObject* focused() const { return focused_.get(); }
  // The ring is on screen (a key was used since the last pointer input and there is a control).
  bool ringShown() const { return active_ && ring_.shown(); }
  // Where a press taps the focused aim target (screen pixels), if it is one.
  std::optional<glm::vec2> aimPoint() const { return aim_; }
  const FocusRing& ring() const { return ring_; }
  // The controls as the last key found them, in reading order.
  const std::vector<FocusControl>& controls() const { return controls_; }

  // Taps `control` as a finger would, if a tap can reach it now (a shortcut key pressing the
  // button that does its work); false if it is no control at the moment.
  bool PressControl(GameObject& control);

 private:
  void ProcessFrame();
  void Track();
  // True if the key was one of the navigator's.
  bool HandleKey(const KeyPress& k);
  void Refresh();
  void Focus(size_t index);
  void Move(int step);
  void MoveAim(glm::vec2 direction);
  void Press();
  // The part of the focused aim target a tap can reach (inside its scroll view and the screen).
  std::optional<Rect> AimArea() const;

  Engine& engine_;
  int inputId_ = 0, lateId_ = 0;
  bool active_ = false;
  Ref<GameObject> focused_;
  std::vector<FocusControl> controls_;
  std::optional<glm::vec2> aim_;
  FocusRing ring_;
};

}  // namespace eng
