#include "game/kit/BackButtonManager.hpp"

#include "game/kit/Singleton.hpp"

namespace game {

void BackButtonManager::Awake() {
  ClaimSingleton(this);
}

void BackButtonManager::Update() {
  if (!engine().input().backKeyUp() || !action) return;
  // A copy: the action may install another one while it runs.
  Action run = action;
  run();
}

void SetBackAction(eng::Engine& engine, Action action) {
  if (BackButtonManager* b = BackButtonManager::Of(engine)) b->ChangeEscapeAction(std::move(action));
}

void BorrowedBackAction::Borrow(eng::Engine& engine, Action whileShown) {
  BackButtonManager* b = BackButtonManager::Of(engine);
  if (!b) return;
  if (b != manager_.get()) borrowed_ = false;  // a new dispatcher holds nothing of ours to give back
  manager_ = b;
  if (!borrowed_) previous_ = b->action;
  b->ChangeEscapeAction(std::move(whileShown));
  mine_ = b->changes();
  borrowed_ = true;
}

void BorrowedBackAction::GiveBack() {
  if (!borrowed_) return;
  borrowed_ = false;
  BackButtonManager* b = manager_.get();
  if (b && b->changes() == mine_) b->ChangeEscapeAction(std::move(previous_));
  previous_ = nullptr;
}

}  // namespace game
