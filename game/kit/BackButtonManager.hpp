// BackButtonManager: the one dispatcher of the device's back key (Escape on the desktop).
// The screen shown last stores its back action here; the action runs once when the key is
// released. Lives for the whole run once created.
#pragma once

#include <functional>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSingleton.hpp"

namespace game {

using Action = std::function<void()>;

class BackButtonManager : public eng::Component, public eng::SceneSingleton<BackButtonManager> {
 public:
  // The current back action; none until the first screen sets one.
  Action action;

  void ChangeEscapeAction(Action newAction) {
    action = std::move(newAction);
    ++changes_;
  }
  // Counts the actions set through ChangeEscapeAction (and SetBackAction).
  unsigned changes() const { return changes_; }

  static void Describe(eng::TypeBuilder<BackButtonManager>&) {}

 protected:
  void Awake() override;
  void Update() override;

 private:
  unsigned changes_ = 0;
};

// Sets the back action if `engine` has a dispatcher (screens call this when they appear).
void SetBackAction(eng::Engine& engine, Action action);

// A pop-up over a screen borrows the back key: back closes the top-most pop-up first, and the
// screen under it gets its own action back when the pop-up closes, unless a screen shown
// meanwhile has set one of its own.
class BorrowedBackAction {
 public:
  void Borrow(eng::Engine& engine, Action whileShown);
  void GiveBack();

 private:
  eng::Ref<BackButtonManager> manager_;
  Action previous_;
  unsigned mine_ = 0;
  bool borrowed_ = false;
};

// An action that calls `method` on `component` while the component lives, and does nothing
// once it is gone: the dispatcher outlives scenes, so an action set by a scene that has been
// left must not reach its destroyed objects.
template <class T, class R>
Action Bound(T* component, R (T::*method)()) {
  eng::Ref<T> target(component);
  return [target, method] {
    if (T* t = target.get()) (t->*method)();
  };
}

}  // namespace game
