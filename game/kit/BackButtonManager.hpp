// BackButtonManager: the one dispatcher of the device's back key (Escape on the desktop).
// The screen shown last stores its back action here; the action runs once when the key is
// released. Lives for the whole run once created.
#pragma once

#include <functional>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"

namespace game {

using Action = std::function<void()>;

class BackButtonManager : public eng::Component {
 public:
  // The current back action; none until the first screen sets one.
  Action action;
  static inline eng::Ref<BackButtonManager> inst;

  void ChangeEscapeAction(Action newAction) { action = std::move(newAction); }

  static void Describe(eng::TypeBuilder<BackButtonManager>&) {}

 protected:
  void Awake() override;
  void Update() override;
};

// Sets the back action if a dispatcher exists (screens call this when they appear).
void SetBackAction(Action action);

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
