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
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Ref.hpp"

namespace eng {

class Component;
class Engine;

// The engine's table of claims, one per type (SceneSingleton.cpp; the header stays free of the
// engine's, so a singleton's header does not make its users depend on Engine.hpp).
class SceneSingletons {
 public:
  explicit SceneSingletons(Engine&) {}

  // The engine's table, made on first use; or null while the engine has none.
  static SceneSingletons& Of(Engine& engine);
  static const SceneSingletons* Find(const Engine& engine);

  // The live holder of `type`'s claim, or null.
  Component* Holder(std::type_index type) const;
  // Claims for `candidate` unless another live one holds the claim; true when `candidate` holds it.
  bool ClaimFirst(std::type_index type, Component& candidate);
  void TakeOver(std::type_index type, Component& candidate);

 private:
  std::unordered_map<std::type_index, RefBase> holders_;
};

template <class T>
class SceneSingleton {
 public:
  // The instance `engine` publishes, or null.
  static T* Of(const Engine& engine) {
    const SceneSingletons* table = SceneSingletons::Find(engine);
    return table ? static_cast<T*>(table->Holder(typeid(T))) : nullptr;
  }

 protected:
  // True when this component holds the claim (it is the first live one of its type).
  bool ClaimFirst() { return SceneSingletons::Of(Self().engine()).ClaimFirst(typeid(T), Self()); }
  void TakeOver() { SceneSingletons::Of(Self().engine()).TakeOver(typeid(T), Self()); }

 private:
  T& Self() { return static_cast<T&>(*this); }
};

}  // namespace eng
