/*
 * Forwards the tap to the PositionalParticleManager with the BelowDummy depth; without a manager
 * the tap does nothing.
 */
#include "game/finddiff/ImageOnClick.hpp"

#include "game/finddiff/PositionalParticleManager.hpp"

namespace game {

void ImageOnClick::OnPointerClick(eng::PointerEventData& e) {
  if (PositionalParticleManager* ppm = PositionalParticleManager::inst.get())
    ppm->MoveToTap(ppm->toMoveLoose.get(), e.position, PositionalParticleManager::Depth::BelowDummy);
}

}  // namespace game
