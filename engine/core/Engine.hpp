// Engine: the scene graph's owner and the frame loop.
//
// One frame (Step), in this order:
//   input systems (taps, back key) -> Start of new components -> Update ->
//   delayed calls, then routines waiting for the next frame or for seconds ->
//   late systems (layout) -> tween systems -> draw systems ->
//   routines waiting for the end of the frame -> destroys -> a requested scene load ->
//   end-of-frame systems (work that must see everything the frame changed, such as saving).
// Objects created during a frame go live at once; destroys happen at the end of it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/core/ServiceRegistry.hpp"

namespace eng {

struct TimeState {
  float deltaTime = 0;          // scaled duration of the last frame, seconds
  float unscaledDeltaTime = 0;  // real duration of the last frame
  double time = 0;              // scaled game time since start
  double unscaledTime = 0;
  long long frameCount = 0;  // frames since the engine started; 0 before the first
  float timeScale = 1;
};

struct ScreenInfo {
  int width = 1080;
  int height = 1920;
};

enum class FramePhase { Input, Late, Tween, Draw, EndOfFrame, Count };

class Engine {
 public:
  // Builds a scene's objects detached from the running game. On failure it returns no
  // roots and fills `error`; the running scene is then left as it was.
  using SceneLoader = std::function<std::vector<std::shared_ptr<GameObject>>(Engine&, std::string& error)>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Objects. A new object under an active parent (or at the root) is active at once.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A copy of `original` and its whole subtree under `parent` (none = scene root), with
  // every component's fields copied; references into the copied subtree point into the copy.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Destroys at the end of the frame. Destroying twice is a no-op.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // The object's root survives scene loads.
  void DontDestroyOnLoad(GameObject* object);

  std::vector<GameObject*> Roots() const;
  // By path from a root: "Canvas/Panel/Button". Only active objects unless includeInactive.
  GameObject* Find(std::string_view path, bool includeInactive = true) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](GameObject& g) {
      if (T* t = g.GetComponent<T>()) {
        found = t;
        return false;
      }
      return true;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }

  // Scenes.
  void RegisterScene(int number, SceneLoader loader);
  // Loads the scene at the end of the frame (at the end of a later frame while it is not ready).
  void LoadScene(int number);
  // Until `ready(number)` is true, a requested load of that scene waits, asked again at the end
  // of each frame: a backend that streams content in lets the player stay on the running scene
  // until the next one's files are there. Unset: every scene is ready.
  void SetSceneReadiness(std::function<bool(int)> ready) { sceneReady_ = std::move(ready); }
  // The scene whose load was requested and has not happened yet, or -1.
  int pendingScene() const { return pendingScene_; }
  int activeScene() const { return activeScene_; }
  // Fires after a loaded scene's objects exist and before their Start.
  Event<int> sceneLoaded;

  // Detached construction for loaders: objects created while a scope is open are not
  // woken; they wake when the outermost scope closes (if active).
  class ConstructionScope {
   public:
    explicit ConstructionScope(Engine& e);
    ~ConstructionScope();

   private:
    Engine& e_;
  };
  std::shared_ptr<GameObject> CreateDetached(std::string name);
  // Puts a detached root into the running scene and wakes it.
  void AdoptRoot(std::shared_ptr<GameObject> root);
  // Throws away a detached root that was never woken (a failed build).
  void DiscardDetached(const std::shared_ptr<GameObject>& root);
  // A copy of `original` as a detached root (see Instantiate).
  std::shared_ptr<GameObject> InstantiateDetached(const GameObject& original);
  bool constructing() const { return constructionDepth_ > 0; }

  // Time, input, screen, random numbers.
  const TimeState& time() const { return time_; }
  void SetTimeScale(float s) { time_.timeScale = s; }
  Input& input() { return input_; }
  const ScreenInfo& screen() const { return screen_; }
  void SetScreenSize(int w, int h) { screen_ = {w, h}; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }

  // Runs one frame of `unscaledDeltaSeconds`.
  void Step(float unscaledDeltaSeconds);
  int AddSystem(FramePhase phase, std::function<void()> fn);
  void RemoveSystem(int id);

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Number of live components.
  int componentCount() const { return componentCount_; }

  // One shared instance of T per engine, made on first use (systems of other modules keep
  // their state here: tween runner, tap routing, template cache, the scene singletons...).
  // Freed with the engine, after its scene, newest first.
  template <class T>
  T& Service() {
    if (T* made = services_.Get<T>()) return *made;
    auto made = std::make_shared<T>(*this);
    services_.Set<T>(made);
    return *made;
  }
  template <class T>
  T* FindService() const {
    return services_.Get<T>();
  }

 private:
  friend class GameObject;
  friend class Component;

  void Walk(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
  void OnAwoken(Component& c);
  void StartPhase();
  void UpdatePhase();
  void RunSystems(FramePhase phase);
  void ProcessDestroys();
  void DestroyNow(GameObject& g);
  void DestroyComponentNow(Component& c);
  void CallOnDestroy(GameObject& g);
  void Unregister(Component& c);
  void MarkDestroyed(GameObject& g);
  void DetachFromParent(GameObject& g);
  void PerformSceneLoad(int number);
  void WakeIfActive(GameObject& root);
  GameObject* CloneTree(const GameObject& original, GameObject* parent,
                        std::shared_ptr<GameObject>* detachedRoot);

  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::shared_ptr<Object>> pendingDestroy_;
  std::vector<std::shared_ptr<Object>> graveyard_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> updateList_;
  bool updateListDirty_ = false;
  std::vector<std::weak_ptr<GameObject>> toWake_;
  int constructionDepth_ = 0;
  int componentCount_ = 0;

  std::vector<std::pair<int, SceneLoader>> scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  std::function<bool(int)> sceneReady_;

  struct System {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<System> systems_;
  int nextSystemId_ = 1;

  TimeState time_;
  Input input_;
  ScreenInfo screen_;
  Random random_;
  Scheduler scheduler_;
  bool quitRequested_ = false;
  ServiceRegistry services_;
};

inline void Destroy(GameObject* g) {
  if (g) g->engine().Destroy(g);
}
inline void Destroy(Component* c) {
  if (c) c->engine().Destroy(c);
}

template <class C>
C* ArgTraits<C*, std::enable_if_t<!std::is_same_v<C, GameObject>>>::From(const Arg& a) {
  GameObject* g = a.AsObject();
  return g ? g->GetComponent<C>() : nullptr;
}

}  // namespace eng
