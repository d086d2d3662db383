// TapOrDrag: whether a click that reached a handler was a tap or the end of a swipe. The event
// system cancels the click of a drag only where something takes the drag (a scroll view that
// is enabled); over a picture that cannot scroll, the release of a swipe still arrives as a
// click. Handlers for which a swipe must not count (a miss that costs a life, a spot found)
// ask this first: the finger moved beyond the event system's drag threshold.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

bool WasDrag(eng::Engine& engine, const eng::PointerEventData& e);

}  // namespace game
