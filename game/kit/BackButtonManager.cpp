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
  if (BackButtonManager* b = BackButtonManager::inst.get()) b->ChangeEscapeAction(std::move(action));
}

void BorrowedBackAction::Borrow(Action whileShown) {
  BackButtonManager* b = BackButtonManager::inst.get();
  if (!b) return;
  if (!borrowed_) previous_ = b->action;
  b->ChangeEscapeAction(std::move(whileShown));
  mine_ = b->changes();
  borrowed_ = true;
}

void BorrowedBackAction::GiveBack() {
  if (!borrowed_) return;
  borrowed_ = false;
  BackButtonManager* b = BackButtonManager::inst.get();
  if (b && b->changes() == mine_) b->ChangeEscapeAction(std::move(previous_));
  previous_ = nullptr;
}

}  // namespace game
