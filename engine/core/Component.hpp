// Component: behaviour attached to a scene object.
//
// A component runs only while it is enabled and its object is active in the hierarchy.
// Hooks, in the order the engine calls them:
//   Awake      once, when the component is created on an active object, or when its
//              object is first shown (objects created hidden wait); parents first.
//   OnEnable   each time it starts running (after Awake; after being shown or enabled).
//   Start      once, before its first Update, at the start of the next frame.
//   Update     every frame while running.
//   OnDisable  each time it stops running (hidden, disabled or destroyed); children first.
//   OnDestroy  once, at the end of the frame of its Destroy (only if it ever woke).
// From the Destroy call on, an object or component takes part in nothing (no Start,
// Update or routines, not found by lookups), although handles still read it until the
// end of the frame.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/TypeInfo.hpp"

namespace eng {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Timed routines (see Routine.hpp). The first step runs inside this call. A component that is
  // hidden or disabled starts none: the routine is dropped with one warning line.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Calls the operation `operation` (from this component's operation table) after
  // `seconds` of game time. Delayed calls fire in the order they were scheduled and
  // keep going while the object is hidden; they end with the component.
  void Invoke(std::string_view operation, float seconds);
  void CancelInvoke();
  bool IsInvoking(std::string_view operation) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend struct TypeInfo;

  GameObject* gameObject_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool running_ = false;  // OnEnable called and OnDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool inUpdateList_ = false;
};

}  // namespace eng
