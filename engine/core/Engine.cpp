/*
 * Keeps the tree of scene objects alive through shared pointers and drives it one frame at a time
 * from Step. The start queue and update list hold plain component pointers, so Unregister blanks a
 * component's entries there before it can be freed. Destroy only marks and queues its target;
 * ProcessDestroys does the work late in the frame. Copies and new scenes are built with waking
 * held back by ConstructionScope, then woken once complete.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/core/Log.hpp"

namespace eng {

Engine::Engine() : scheduler_(*this) {}

Engine::~Engine() {
  // Tear down without calling hooks: the game is over.
  for (auto& r : roots_) MarkDestroyed(*r);
  roots_.clear();
  // Services go last-made first, after the scene they may refer to.
  services_.Clear();
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  auto g = std::make_shared<GameObject>(*this, std::move(name));
  GameObject* raw = g.get();
  if (parent) {
    g->parent_ = parent;
    parent->children_.push_back(g);
    // While a construction scope is open, even a child of an active parent starts inactive.
    raw->activeInHierarchy_ = !constructing() && parent->activeInHierarchy_;
  } else {
    g->attachedRoot_ = true;
    roots_.push_back(g);
    raw->activeInHierarchy_ = !constructing();
  }
  return raw;
}

std::shared_ptr<GameObject> Engine::CreateDetached(std::string name) {
  auto g = std::make_shared<GameObject>(*this, std::move(name));
  g->activeInHierarchy_ = false;
  return g;
}

Engine::ConstructionScope::ConstructionScope(Engine& e) : e_(e) {
  e_.constructionDepth_++;
}
Engine::ConstructionScope::~ConstructionScope() {
  if (--e_.constructionDepth_ > 0) return;
  // The depth is already zero here, so WakeIfActive activates the objects instead of queueing them
  // again. Taking the list out first lets hooks that open their own scopes fill a fresh one.
  auto wake = std::move(e_.toWake_);
  for (auto& w : wake)
    if (auto g = w.lock()) e_.WakeIfActive(*g);
}

void Engine::WakeIfActive(GameObject& g) {
  if (constructing()) {
    toWake_.push_back(std::static_pointer_cast<GameObject>(g.shared_from_this()));
    return;
  }
  if (g.destroyed_ || !g.IsAttached()) return;
  if (g.activeSelf_ && g.ParentActive() && !g.activeInHierarchy_) g.PropagateActivation();
}

void Engine::AdoptRoot(std::shared_ptr<GameObject> root) {
  root->parent_ = nullptr;
  root->attachedRoot_ = true;
  roots_.push_back(root);
  WakeIfActive(*root);
}

GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent) {
  return CloneTree(original, parent, nullptr);
}

std::shared_ptr<GameObject> Engine::InstantiateDetached(const GameObject& original) {
  std::shared_ptr<GameObject> root;
  CloneTree(original, nullptr, &root);
  return root;
}

void Engine::DiscardDetached(const std::shared_ptr<GameObject>& root) {
  if (root && !root->attachedRoot_) MarkDestroyed(*root);
}

// Works in two passes: the first copies objects and components and records which copy belongs to
// which original, the second redirects references. One pass would not do, since a component may
// refer to an object that is copied after it.
GameObject* Engine::CloneTree(const GameObject& original, GameObject* parent,
                              std::shared_ptr<GameObject>* detachedRoot) {
  std::unordered_map<const Object*, Object*> map;
  GameObject* copy = nullptr;
  // Held until the return, so that nothing wakes before its fields are copied and its references
  // redirected.
  ConstructionScope scope(*this);
  std::function<GameObject*(const GameObject&, GameObject*)> clone = [&](const GameObject& src,
                                                                         GameObject* dstParent) {
    GameObject* g;
    // Only the outermost call can have no parent; the children below it always go through
    // CreateObject.
    if (!dstParent && detachedRoot) {
      *detachedRoot = CreateDetached(src.name_);
      g = detachedRoot->get();
    } else {
      g = CreateObject(src.name_, dstParent);
    }
    g->activeSelf_ = src.activeSelf_;
    g->tag_ = src.tag_;
    g->transform_.CopyLocalFrom(src.transform_);
    map[&src] = g;
    for (auto& c : src.components_) {
      if (c->destroyPending_ || !c->type_) continue;
      Component* nc = g->AddComponentOfType(*c->type_);
      if (!nc) continue;
      nc->enabled_ = c->enabled_;
      c->type_->CopyFields(*nc, *c);
      map[c.get()] = nc;
    }
    for (auto& ch : src.children_)
      if (!ch->destroyPending_) clone(*ch, g);
    return g;
  };
  copy = clone(original, parent);
  for (auto& [src, dst] : map) {
    auto* comp = dynamic_cast<Component*>(dst);
    if (!comp) continue;
    comp->type_->VisitRefs(*comp, [&](RefBase& r) {
      // A reference to something outside the copied subtree is not in the map and keeps the value
      // CopyFields gave it.
      if (auto it = map.find(r.RawIdentity()); it != map.end()) r.Reset(it->second);
    });
  }
  // The closing scope wakes this copy, or an outer scope does if one is open. A detached copy is
  // not queued and sleeps until it is put into the scene.
  if (!detachedRoot) toWake_.push_back(std::static_pointer_cast<GameObject>(copy->shared_from_this()));
  return copy;
}

void Engine::Destroy(GameObject* g) {
  if (!g || g->destroyed_ || g->destroyPending_) return;
  // Set at once, so that lookups skip the object for the rest of the frame and a second Destroy
  // does nothing.
  g->destroyPending_ = true;
  pendingDestroy_.push_back(g->shared_from_this());
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyed_ || c->destroyPending_) return;
  c->destroyPending_ = true;
  pendingDestroy_.push_back(c->shared_from_this());
}

void Engine::DontDestroyOnLoad(GameObject* g) {
  if (!g) return;
  while (g->parent_) g = g->parent_;
  g->dontDestroyOnLoad_ = true;
}

std::vector<GameObject*> Engine::Roots() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_)
    if (!r->destroyed_) out.push_back(r.get());
  return out;
}

// "Canvas/Panel/Button" splits into the root name "Canvas" and the rest "Panel/Button". Several
// roots may share a name, so a failed search under one goes on to the next.
GameObject* Engine::Find(std::string_view path, bool includeInactive) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->destroyed_ || r->destroyPending_ || r->name_ != head) continue;
    GameObject* g = slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    if (g && (includeInactive || g->activeInHierarchy_)) return g;
  }
  return nullptr;
}

void Engine::Walk(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
  std::function<bool(GameObject&)> rec = [&](GameObject& g) {
    // Returning true here skips this object and its subtree but lets the walk go on to its
    // siblings; only a false from `visit` ends the whole walk.
    if (g.destroyed_ || g.destroyPending_) return true;
    if (!includeInactive && !g.activeInHierarchy_) return true;
    if (!visit(g)) return false;
    for (auto& ch : g.children_)
      if (!rec(*ch)) return false;
    return true;
  };
  for (auto& r : roots_)
    if (!rec(*r)) return;
}

void Engine::OnAwoken(Component& c) {
  if (!c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

void Engine::RegisterScene(int number, SceneLoader loader) {
  for (auto& [n, l] : scenes_)
    if (n == number) {
      l = std::move(loader);
      return;
    }
  scenes_.emplace_back(number, std::move(loader));
}

void Engine::LoadScene(int number) {
  // A later request made before the load happens replaces this one.
  pendingScene_ = number;
}

// The new scene is built in full before the old one is touched, so an unknown number or a failing
// loader leaves the current scene running.
void Engine::PerformSceneLoad(int number) {
  SceneLoader* loader = nullptr;
  for (auto& [n, l] : scenes_)
    if (n == number) loader = &l;
  if (!loader) {
    Log::Error("Scene " + std::to_string(number) + " is not registered; staying in the current scene");
    return;
  }
  std::string error;
  std::vector<std::shared_ptr<GameObject>> newRoots;
  {
    ConstructionScope scope(*this);
    newRoots = (*loader)(*this, error);
  }
  if (!error.empty()) {
    Log::Error("Scene " + std::to_string(number) + " failed to load: " + error);
    for (auto& r : newRoots) MarkDestroyed(*r);
    return;
  }
  // Destroy only queues, so roots_ does not change under this loop. ProcessDestroys then runs the
  // old scene's last hooks before the new roots are added and woken.
  for (auto& r : roots_)
    if (!r->dontDestroyOnLoad_) Destroy(r.get());
  ProcessDestroys();
  activeScene_ = number;
  {
    ConstructionScope scope(*this);
    for (auto& r : newRoots) {
      r->parent_ = nullptr;
      r->attachedRoot_ = true;
      roots_.push_back(r);
    }
  }
  // Wake the new roots (the scope above does nothing for detached objects).
  for (auto& r : newRoots) WakeIfActive(*r);
  sceneLoaded.Invoke(number);
}

int Engine::AddSystem(FramePhase phase, std::function<void()> fn) {
  systems_.push_back({nextSystemId_, phase, std::move(fn)});
  return nextSystemId_++;
}

void Engine::RemoveSystem(int id) {
  std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Engine::RunSystems(FramePhase phase) {
  // A copy, because a system may add or remove systems while it runs. One added now first runs the
  // next time its phase comes; one removed now still gets its call in this pass.
  auto snapshot = systems_;
  for (auto& s : snapshot)
    if (s.phase == phase) s.fn();
}

void Engine::StartPhase() {
  // Components queued while this runs (made in a Start) are started in the same phase;
  // those not running yet (hidden or disabled) wait for a later frame.
  std::vector<Component*> waiting;
  // Goes by index and reads the size again each time, as a Start that creates components can grow
  // the queue and move its storage.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c || c->destroyed_) continue;
    if (!c->isActiveAndEnabled()) {
      waiting.push_back(c);
      continue;
    }
    // The entry and flags are settled before Start runs, so a component is never started twice.
    startQueue_[i] = nullptr;
    c->startQueued_ = false;
    c->started_ = true;
    c->inUpdateList_ = true;
    updateList_.push_back(c);
    c->Start();
  }
  startQueue_ = std::move(waiting);
}

void Engine::UpdatePhase() {
  if (updateListDirty_) {
    // Blank entries are removed only here, before the loop, so that indices stay valid while
    // updates run.
    std::erase(updateList_, nullptr);
    updateListDirty_ = false;
  }
  size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (c && c->running_ && !c->destroyPending_ && c->gameObject_->activeInHierarchy_ &&
        !c->gameObject_->destroyPending_)
      c->Update();
  }
}

void Engine::Step(float dt) {
  time_.frameCount++;
  time_.unscaledDeltaTime = dt;
  // With dt 0.02 and a time scale of 0.5, deltaTime is 0.01: game time advances by 0.01 and
  // unscaled time by 0.02.
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;

  RunSystems(FramePhase::Input);
  StartPhase();
  UpdatePhase();
  scheduler_.FireDelayedCalls();
  scheduler_.ResumeFrameAndTimeWaits();
  RunSystems(FramePhase::Late);
  RunSystems(FramePhase::Tween);
  RunSystems(FramePhase::Draw);
  scheduler_.ResumeEndOfFrameWaits();
  ProcessDestroys();
  if (pendingScene_ >= 0 && (!sceneReady_ || sceneReady_(pendingScene_))) {
    int n = pendingScene_;
    // Cleared before the load, so a LoadScene call made by the new scene's hooks is kept for a
    // later frame. A load that fails is not tried again.
    pendingScene_ = -1;
    PerformSceneLoad(n);
  }
  RunSystems(FramePhase::EndOfFrame);
  input_.EndFrame();
  // Comes last, so objects destroyed this frame stay in memory for the end-of-frame systems.
  graveyard_.clear();
}

void Engine::ProcessDestroys() {
  // Hooks may call Destroy themselves. Their requests land in the emptied queue and are handled by
  // another round in the same frame.
  while (!pendingDestroy_.empty()) {
    auto list = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& o : list) {
      // Happens when a parent earlier in the list has already taken this object down with it.
      if (o->destroyed_) continue;
      if (auto* g = dynamic_cast<GameObject*>(o.get())) {
        DestroyNow(*g);
      } else if (auto* c = dynamic_cast<Component*>(o.get())) {
        DestroyComponentNow(*c);
      }
      graveyard_.push_back(o);
    }
  }
}

void Engine::CallOnDestroy(GameObject& g) {
  // The child and component lists are copied because OnDestroy may change them. Children get the
  // call before their parent.
  auto kids = g.children_;
  for (auto& ch : kids) CallOnDestroy(*ch);
  auto comps = g.components_;
  for (auto& c : comps)
    if (c->awoken_ && !c->destroyed_) c->OnDestroy();
}

// The order matters: deactivation, then OnDestroy for the whole subtree, and only then the
// destroyed marks, so each OnDestroy runs before its own subtree is marked. `keep` holds the
// object while the tree's own reference is dropped.
void Engine::DestroyNow(GameObject& g) {
  auto keep = g.shared_from_this();
  if (g.activeInHierarchy_) g.PropagateDeactivation();
  CallOnDestroy(g);
  MarkDestroyed(g);
  DetachFromParent(g);
}

void Engine::DestroyComponentNow(Component& c) {
  auto keep = c.shared_from_this();
  if (c.running_) {
    c.running_ = false;
    scheduler_.StopAll(c);
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  Unregister(c);
  c.destroyed_ = true;
  auto& comps = c.gameObject_->components_;
  std::erase_if(comps, [&](auto& p) { return p.get() == &c; });
}

// Entries are blanked rather than erased, as StartPhase or UpdatePhase may be going through the
// lists. Call it once per component, before destroyed_ is set: the count drops on each call.
void Engine::Unregister(Component& c) {
  scheduler_.StopAll(c);
  scheduler_.CancelInvokes(c);
  if (c.inUpdateList_) {
    for (auto& p : updateList_)
      if (p == &c) p = nullptr;
    updateListDirty_ = true;
    c.inUpdateList_ = false;
  }
  if (c.startQueued_) {
    for (auto& p : startQueue_)
      if (p == &c) p = nullptr;
    c.startQueued_ = false;
  }
  componentCount_--;
}

// Calls no hooks, which is why it also serves for engine shutdown, failed scene loads and
// discarded roots that never woke.
void Engine::MarkDestroyed(GameObject& g) {
  for (auto& ch : g.children_) MarkDestroyed(*ch);
  for (auto& c : g.components_) {
    if (c->destroyed_) continue;
    Unregister(*c);
    c->destroyed_ = true;
  }
  g.activeInHierarchy_ = false;
  g.destroyed_ = true;
}

void Engine::DetachFromParent(GameObject& g) {
  auto& list = g.parent_ ? g.parent_->children_ : roots_;
  // A detached root is in neither list, so nothing is erased for it. The erase can drop the last
  // reference, so the caller must hold one for the writes that follow.
  if (g.parent_ || g.attachedRoot_) std::erase_if(list, [&](auto& p) { return p.get() == &g; });
  g.parent_ = nullptr;
  g.attachedRoot_ = false;
}

}  // namespace eng
