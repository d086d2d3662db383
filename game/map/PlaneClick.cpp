/*
 * Answers each pointer click on the object with one log line.
 */
#include "game/map/PlaneClick.hpp"

#include "engine/core/Log.hpp"

namespace game {

void PlaneClick::OnPointerClick(eng::PointerEventData&) {
  eng::Log::Info("CLICKED PLANE");
}

}  // namespace game
