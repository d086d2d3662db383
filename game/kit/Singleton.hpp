// The run-long singleton of the kit's services: the first instance claims its type in the engine
// (eng::SceneSingleton) and survives scene loads; a copy that comes with a later scene removes its
// own object at once.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/SceneSingleton.hpp"

namespace game {

// Call from Awake. Returns false when `self` is a copy and has removed its object.
template <class T>
bool ClaimSingleton(T* self) {
  if (!eng::SceneSingletons::Of(self->engine()).ClaimFirst(typeid(T), *self)) {
    eng::Destroy(&self->gameObject());
    return false;
  }
  self->engine().DontDestroyOnLoad(&self->gameObject());
  return true;
}

}  // namespace game
