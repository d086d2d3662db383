/*
 * Answers a tap on this widget with the win effect alone: the win particles are moved to the
 * tapped point and played, while the manager's counters and the lives stay untouched.
 */
#include "game/finddiff/DiffCircleClick.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/MathUtil.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/finddiff/PositionalParticleManager.hpp"
#include "game/kit/TapOrDrag.hpp"

namespace game {

void DiffCircleClick::OnPointerClick(eng::PointerEventData& e) {
  if (WasDrag(engine(), e)) return;  // a swipe over the picture is no tap
  PositionalParticleManager* ppm = PositionalParticleManager::Of(engine());
  if (ppm) ppm->MoveToTap(ppm->toMoveWin.get(), e.position, PositionalParticleManager::Depth::BelowDummy);
  eng::Log::Info(eng::ToString(e.position) + "    Event");
  if (ppm && ppm->winPs) ppm->winPs->Play();
}

}  // namespace game
