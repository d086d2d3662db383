// SceneSingleton<T>: a component type of which an engine publishes at most one instance, reached
// as T::Of(engine) (null while there is none), such as the game's GameManager or its ads facade.
// The claims live in the engine (a per-engine service), so a fresh engine starts with none; a claim
// ends when its component or its object is destroyed, from the Destroy call on (destroyed objects
// take part in no lookup).
//   class Ads : public eng::Component, public eng::SceneSingleton<Ads> { ... };
//   void Ads::Awake() { if (!ClaimFirst()) return; ... }
//   if (Ads* ads = Ads::Of(engine())) ads->ShowAds();
// Two ways to claim, from Awake:
//   - ClaimFirst(): the first one keeps it while it lives; a later copy gets false and is left to
//     remove itself (game::ClaimSingleton does, for the run-long services).
//   - TakeOver(): the newest one holds it (a scene's own manager, replaced by the next scene's).
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.hpp"
#include "engine/core/Ref.hpp"

namespace eng {

// The engine's table of claims, one per type.
class SceneSingletons {
 public:
  explicit SceneSingletons(Engine&) {}

  // The live holder of T's claim, or null.
  template <class T>
  T* Holder() const {
    auto it = holders_.find(std::type_index(typeid(T)));
    T* holder = it == holders_.end() ? nullptr : static_cast<T*>(it->second.GetObject());
    if (!holder || holder->IsDestroyPending() || holder->gameObject().IsDestroyPending()) return nullptr;
    return holder;
  }
  // Claims for `candidate` unless another live T holds the claim; true when `candidate` holds it.
  template <class T>
  bool ClaimFirst(T& candidate) {
    if (T* holder = Holder<T>(); holder && holder != &candidate) return false;
    holders_[std::type_index(typeid(T))].Reset(&candidate);
    return true;
  }
  template <class T>
  void TakeOver(T& candidate) {
    holders_[std::type_index(typeid(T))].Reset(&candidate);
  }

 private:
  std::unordered_map<std::type_index, RefBase> holders_;
};

template <class T>
class SceneSingleton {
 public:
  // The instance `engine` publishes, or null.
  static T* Of(const Engine& engine) {
    const SceneSingletons* table = engine.FindService<SceneSingletons>();
    return table ? table->Holder<T>() : nullptr;
  }

 protected:
  // True when this component holds the claim (it is the first live one of its type).
  bool ClaimFirst() { return Table().ClaimFirst(Self()); }
  void TakeOver() { Table().TakeOver(Self()); }

 private:
  T& Self() { return static_cast<T&>(*this); }
  SceneSingletons& Table() { return Self().engine().template Service<SceneSingletons>(); }
};

}  // namespace eng
