// FocusControls: the controls keyboard play can move through, and their order.
//
// A control is an object with an enabled tap handler of its own (a Button, or any component
// that takes clicks) that a tap could reach right now: it is shown, drawn visibly (a fully
// transparent widget is no control the player can see, nor a KeyboardSkipped one), its button and fade groups
// allow interaction, and a tap at one of a few points inside it would click it and nothing else. So controls
// covered by a pop-up or panel drawn over them drop out by themselves, and what is left is the top-most panel
// and whatever it leaves uncovered. A backdrop taking taps over the whole screen is not a control. A control
// inside a scroll view that lies outside the view's window still counts while the view itself can be tapped:
// moving the focus there scrolls it into view (ScrollIntoView).
//
// Reading order: rows from the top of the screen down, each row left to right; controls whose
// centres lie within the height of a row's first control share its row.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace eng {

class Engine;

// A component on an object whose taps only decorate (a sparkle where it is tapped): keyboard
// play passes over it, though a finger may tap it.
class KeyboardSkipped {
 public:
  virtual ~KeyboardSkipped() = default;
};

struct FocusControl {
  GameObject* object = nullptr;
  Rect screenRect;                    // screen pixels, origin lower left
  std::optional<glm::vec2> tapPoint;  // where a tap clicks it now; none while scrolled out of view
};

enum class FocusDirection { Left, Right, Up, Down };

// Every control of the shown screen, in reading order. `skip` (and its subtree) is left out.
std::vector<FocusControl> CollectFocusControls(Engine& engine, const GameObject* skip = nullptr);
// The same test for one object: none if it is no control now.
std::optional<FocusControl> FocusControlOf(Engine& engine, GameObject& object);
// Sorts into reading order.
void SortReadingOrder(std::vector<FocusControl>& controls);
// The control nearest to `from` in `direction` (its centre beyond `from`'s, the nearer the
// straighter): an index into `controls`, or none.
std::optional<size_t> NearestInDirection(const std::vector<FocusControl>& controls, const Rect& from,
                                         FocusDirection direction);
// Scrolls the scroll views around `object` so that it lies inside their windows.
void ScrollIntoView(GameObject& object);
// The object's rectangle in screen pixels (its world corners' bounds).
Rect ScreenRectOf(const GameObject& object);

}  // namespace eng
