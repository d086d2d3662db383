/*
 * Handles a tap on the bare picture as a miss: it has the lives checked, plays the sound, places
 * the cross and shows the lose particles.
 */
#include "game/finddiff/FindDiffOnImageClick.hpp"

#include "engine/particles/ParticleSystem.hpp"
#include "game/audio/Audio.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/Health.hpp"
#include "game/finddiff/MissMark.hpp"
#include "game/finddiff/PositionalParticleManager.hpp"
#include "game/kit/TapOrDrag.hpp"

namespace game {

void FindDiffOnImageClick::OnPointerClick(eng::PointerEventData& e) {
  if (WasDrag(engine(), e)) return;  // a swipe over the picture is no tap
  if (FindDiffManager* manager = FindDiffManager::Of(engine()))
    if (Health* hp = manager->hp.get()) hp->CheckCondition();
  PlaySound(engine(), "lostALife");
  MissMark::Place(gameObject(), e.position);
  PositionalParticleManager* ppm = PositionalParticleManager::Of(engine());
  // Only the particles need this manager, so without it a miss still reaches Health, sounds and
  // gets its cross.
  if (!ppm) return;
  ppm->MoveToTap(ppm->toMoveLoose.get(), e.position, PositionalParticleManager::Depth::Zero);
  if (ppm->loosePs) ppm->loosePs->Play();
}

}  // namespace game
