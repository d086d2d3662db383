/*
 * Moves the win particles to the tap before playing them, so the burst appears there. Without a
 * particle manager the tap is just logged.
 */
#include "game/finddiff/DiffCircleClick.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/MathUtil.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/finddiff/PositionalParticleManager.hpp"

namespace game {

void DiffCircleClick::OnPointerClick(eng::PointerEventData& e) {
  PositionalParticleManager* ppm = PositionalParticleManager::inst.get();
  if (ppm) ppm->MoveToTap(ppm->toMoveWin.get(), e.position, PositionalParticleManager::Depth::BelowDummy);
  eng::Log::Info(eng::ToString(e.position) + "    Event");
  if (ppm && ppm->winPs) ppm->winPs->Play();
}

}  // namespace game
