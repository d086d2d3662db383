#include "game/kit/LateUpdater.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void LateUpdater::OnEnable() {
  if (systemId_ >= 0) return;
  // A weak handle: a system call can never reach a component that is gone.
  eng::Ref<LateUpdater> self(this);
  systemId_ = engine().AddSystem(eng::FramePhase::Late, [self] {
    if (LateUpdater* c = self.get(); c && c->isActiveAndEnabled()) c->LateUpdate();
  });
}

void LateUpdater::OnDisable() {
  if (systemId_ < 0) return;
  engine().RemoveSystem(systemId_);
  systemId_ = -1;
}

}  // namespace game
