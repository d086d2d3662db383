/*
 * A click counts as a drag when flagged so or when press and release lie at least dragThreshold
 * apart.
 */
#include "game/kit/TapOrDrag.hpp"

#include <glm/glm.hpp>

#include "engine/ui/EventSystem.hpp"

namespace game {

bool WasDrag(eng::Engine& engine, const eng::PointerEventData& e) {
  return e.dragging ||
         glm::length(e.position - e.pressPosition) >= engine.Service<eng::EventSystem>().dragThreshold;
}

}  // namespace game
