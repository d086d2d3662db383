/*
 * Calls Play on one particle system or on a list of them from the enable hook, skipping empty
 * references, so a scene may leave slots unfilled.
 */
#include "game/audio/OnEnablePlay.hpp"

#include "engine/core/FieldTraits.hpp"
#include "engine/particles/ParticleSystem.hpp"

namespace game {

void OnEnablePlay::Describe(eng::TypeBuilder<OnEnablePlay>& t) {
  t.Field("ps", &OnEnablePlay::ps);
}
void PlayParticlesOnEnable::Describe(eng::TypeBuilder<PlayParticlesOnEnable>& t) {
  t.Field("particles", &PlayParticlesOnEnable::particles);
}

void OnEnablePlay::OnEnable() {
  if (ps) ps->Play();
}

void PlayParticlesOnEnable::OnEnable() {
  for (auto& p : particles)
    if (p) p->Play();
}

}  // namespace game
