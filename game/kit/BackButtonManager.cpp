#include "game/kit/BackButtonManager.hpp"

#include "game/kit/Singleton.hpp"

namespace game {

void BackButtonManager::Awake() {
  ClaimSingleton(this, inst);
}

void BackButtonManager::Update() {
  if (!engine().input().backKeyUp() || !action) return;
  // A copy: the action may install another one while it runs.
  Action run = action;
  run();
}

void SetBackAction(Action action) {
  if (BackButtonManager* b = BackButtonManager::inst.get()) b->action = std::move(action);
}

}  // namespace game
