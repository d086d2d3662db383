/*
 * Keeps the scene tree and the active state of its objects in step, and runs the component
 * callbacks that follow from a change. SetActive, SetParent and AttachComponent are the ways in:
 * each records the change first, then runs callbacks only if the engine is not constructing and
 * the object's state calls for it. activeInHierarchy_ caches the combined state, which
 * PropagateActivation and PropagateDeactivation carry down the subtree.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), transform_(*this) {
  name_ = std::move(name);
}

GameObject::~GameObject() = default;

bool GameObject::ParentActive() const {
  return parent_ ? parent_->activeInHierarchy_ : true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (destroyed_ || engine_->constructing()) return;
  if (!IsAttached()) return;
  // Under a hidden parent only activeSelf_ changes; the parent's own activation later picks this
  // object up.
  if (active && ParentActive() && !activeInHierarchy_) {
    PropagateActivation();
  } else if (!active && activeInHierarchy_) {
    PropagateDeactivation();
  }
}

bool GameObject::IsAttached() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->attachedRoot_;
}

void GameObject::PropagateActivation() {
  if (destroyed_ || destroyPending_) return;
  activeInHierarchy_ = true;
  // Callbacks may change the list, so a copy is walked. A component added by Awake is not in the
  // copy, but AttachComponent starts it itself because activeInHierarchy_ is already true.
  auto comps = components_;
  for (auto& c : comps) {
    // An earlier callback may have hidden this object again.
    if (!activeInHierarchy_) return;
    if (c->destroyPending_ || c->destroyed_ || destroyPending_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      engine_->OnAwoken(*c);
      c->Awake();
    }
    // Checked afresh because Awake may have disabled or destroyed something. running_ is set
    // before OnEnable so that a nested activation does not call it twice.
    if (activeInHierarchy_ && c->enabled_ && !c->running_ && !c->destroyPending_ && !destroyPending_) {
      c->running_ = true;
      c->OnEnable();
    }
  }
  auto kids = children_;
  for (auto& ch : kids) {
    if (!activeInHierarchy_) return;
    // A callback may have moved this child away or already activated it.
    if (ch->parent_ == this && ch->activeSelf_ && !ch->activeInHierarchy_) ch->PropagateActivation();
  }
}

void GameObject::PropagateDeactivation() {
  // Cleared before any callback so that a PropagateActivation still in progress on this object
  // stops.
  activeInHierarchy_ = false;
  auto kids = children_;
  for (auto& ch : kids)
    if (ch->parent_ == this && ch->activeInHierarchy_) ch->PropagateDeactivation();
  auto comps = components_;
  for (auto& c : comps) {
    if (c->running_) {
      c->running_ = false;
      engine_->scheduler().StopAll(*c);
      c->OnDisable();
    }
  }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) {
    SetAsLastSibling();
    return;
  }
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Warning("Cannot move " + name_ + " under its own descendant " + parent->name_);
    return;
  }
  // World values depend on the parent, so they are read before it changes.
  glm::vec3 wp = transform_.position();
  glm::quat wr = transform_.rotation();
  glm::vec3 ws = transform_.lossyScale();

  // Holds ownership while the object is in neither the old list nor the new one.
  std::shared_ptr<GameObject> self = std::static_pointer_cast<GameObject>(shared_from_this());
  bool wasActive = activeInHierarchy_;
  engine_->DetachFromParent(*this);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(self);
  } else {
    engine_->roots_.push_back(self);
    attachedRoot_ = true;
  }
  if (worldPositionStays) {
    transform_.SetPosition(wp);
    transform_.SetRotation(wr);
    glm::vec3 ps = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
    // World scale 2 under a parent of scale 4 gives local scale 0.5; the lower bound avoids
    // dividing by zero.
    transform_.SetLocalScale(ws / glm::max(ps, glm::vec3(1e-6f)));
  }
  if (engine_->constructing() || !IsAttached()) return;
  // Moving between two active parents runs no callbacks, since the state before and after is the
  // same.
  bool nowActive = activeSelf_ && ParentActive();
  if (nowActive && !wasActive) PropagateActivation();
  if (!nowActive && wasActive) PropagateDeactivation();
}

// Takes the first live child matching each name and never backtracks to a later sibling of the
// same name. An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name_ == part && !ch->destroyed_ && !ch->destroyPending_) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = parent_; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

const std::vector<std::shared_ptr<GameObject>>& GameObject::Siblings() const {
  return parent_ ? parent_->children_ : engine_->roots_;
}

int GameObject::GetSiblingIndex() const {
  auto& list = Siblings();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = const_cast<std::vector<std::shared_ptr<GameObject>>&>(Siblings());
  int cur = GetSiblingIndex();
  // GetSiblingIndex also returns 0 when the object is not in the list, so the slot is verified
  // before erasing.
  if (cur >= static_cast<int>(list.size()) || list[cur].get() != this) return;
  auto self = list[cur];
  list.erase(list.begin() + cur);
  // The index counts positions after removal: in [A, B, C], SetAsLastSibling on A passes 3, which
  // is clamped to 2 and gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
}

void GameObject::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Component* GameObject::AddComponentOfType(const TypeInfo& type) {
  if (!type.create) return nullptr;
  auto c = type.create();
  Component* raw = c.get();
  AttachComponent(std::move(c), &type);
  return raw;
}

void GameObject::AttachComponent(std::shared_ptr<Component> c, const TypeInfo* type) {
  c->gameObject_ = this;
  c->type_ = type;
  if (c->name_.empty()) c->name_ = name_;
  components_.push_back(c);
  engine_->componentCount_++;
  // Left unawoken here, the component gets Awake from a later PropagateActivation.
  if (engine_->constructing() || !activeInHierarchy_ || destroyPending_) return;
  c->awoken_ = true;
  engine_->OnAwoken(*c);
  c->Awake();
  if (activeInHierarchy_ && c->enabled_ && !c->running_ && !c->destroyPending_) {
    c->running_ = true;
    c->OnEnable();
  }
}

}  // namespace eng
