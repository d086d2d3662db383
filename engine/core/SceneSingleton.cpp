/*
 * Keeps one claim per type in a table that is itself an engine service, with Holder deciding
 * whether a claim still counts.
 */
#include "engine/core/SceneSingleton.hpp"

#include "engine/core/Engine.hpp"

namespace eng {

SceneSingletons& SceneSingletons::Of(Engine& engine) {
  return engine.Service<SceneSingletons>();
}

const SceneSingletons* SceneSingletons::Find(const Engine& engine) {
  return engine.FindService<SceneSingletons>();
}

Component* SceneSingletons::Holder(std::type_index type) const {
  auto it = holders_.find(type);
  auto* holder = it == holders_.end() ? nullptr : static_cast<Component*>(it->second.GetObject());
  // The handle still reads as set until the frame ends, so a pending Destroy of the component or
  // its object is checked here.
  if (!holder || holder->IsDestroyPending() || holder->gameObject().IsDestroyPending()) return nullptr;
  return holder;
}

bool SceneSingletons::ClaimFirst(std::type_index type, Component& candidate) {
  // Claiming again as the current holder succeeds.
  if (Component* holder = Holder(type); holder && holder != &candidate) return false;
  holders_[type].Reset(&candidate);
  return true;
}

void SceneSingletons::TakeOver(std::type_index type, Component& candidate) {
  holders_[type].Reset(&candidate);
}

}  // namespace eng
