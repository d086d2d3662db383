#include "game/finddiff/ImageOnClick.hpp"

#include "game/finddiff/PositionalParticleManager.hpp"
#include "game/kit/TapOrDrag.hpp"

namespace game {

void ImageOnClick::OnPointerClick(eng::PointerEventData& e) {
  if (WasDrag(engine(), e)) return;  // a swipe over the picture is no tap
  if (PositionalParticleManager* ppm = PositionalParticleManager::Of(engine()))
    ppm->MoveToTap(ppm->toMoveLoose.get(), e.position, PositionalParticleManager::Depth::BelowDummy);
}

}  // namespace game
