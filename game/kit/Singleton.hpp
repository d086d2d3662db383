// The run-long singleton of the kit's services: the first instance publishes itself and
// survives scene loads; a copy that comes with a later scene removes its own object at once.
#pragma once

#include "engine/core/Engine.hpp"

namespace game {

// Call from Awake. Returns false when `self` is a copy and has removed its object.
template <class T>
bool ClaimSingleton(T* self, eng::Ref<T>& inst) {
  if (inst && inst.get() != self) {
    eng::Destroy(&self->gameObject());
    return false;
  }
  inst = self;
  self->engine().DontDestroyOnLoad(&self->gameObject());
  return true;
}

}  // namespace game
