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

}  // namespace game
