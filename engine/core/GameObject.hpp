// GameObject: a node of the scene graph. It has a name, a tag, its own active flag,
// a parent, an ordered list of children and a list of components.
// An object is "active in the hierarchy" when it and every parent are active; only such
// objects run their components, take taps and are drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace eng {

class Engine;

class GameObject final : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  Engine& engine() const { return *engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object. Showing calls Awake (first time) and OnEnable on every
  // component of the newly shown subtree, parents first; hiding calls OnDisable,
  // children first, and stops their timed routines.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  // Moves the object under `parent` (none = scene root), as its last child.
  // With worldPositionStays the world position, rotation and scale are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const { return children_.at(index).get(); }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // Finds a descendant by a path of names separated by '/' ("Panel/Button").
  GameObject* Find(std::string_view path) const;
  // The path of names from the scene root down to this object ("Canvas/Panel/Button").
  std::string Path() const;
  bool IsChildOf(const GameObject* ancestor) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Components.
  template <class T>
  T* AddComponent() {
    auto c = std::make_shared<T>();
    T* raw = c.get();
    AttachComponent(std::move(c), &TypeOf<T>());
    return raw;
  }
  Component* AddComponentOfType(const TypeInfo& type);
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
    return out;
  }
  // First component of type T on this object or its descendants (depth first, in order).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  // First component of type T on this object or its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

 private:
  friend class Engine;
  friend class Component;
  void AttachComponent(std::shared_ptr<Component> c, const TypeInfo* type);
  void PropagateActivation();    // this subtree became active in the hierarchy
  void PropagateDeactivation();  // this subtree stopped being active in the hierarchy
  bool ParentActive() const;
  // True when the object hangs under a root of the running scene (not a detached build).
  bool IsAttached() const;
  const std::vector<std::shared_ptr<GameObject>>& Siblings() const;

  Engine* engine_;
  Transform transform_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dontDestroyOnLoad_ = false;
  bool attachedRoot_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace eng
