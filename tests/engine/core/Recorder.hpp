// A component that writes every lifecycle hook it receives into a shared journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"

namespace core_test {

using Journal = std::vector<std::string>;

class Recorder : public eng::Component {
 public:
  Journal* journal = nullptr;
  std::function<void(Recorder&)> onAwake, onStart, onUpdate, onEnable;

  void Note(const char* hook) {
    if (journal) journal->push_back(gameObject().name() + "." + hook);
  }

 protected:
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    Note("OnEnable");
    if (onEnable) onEnable(*this);
  }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Builds an object with a Recorder; the journal is set before Awake by creating the
// object hidden and showing it afterwards when `active` is true.
inline Recorder* MakeRecorded(eng::Engine& e, Journal& j, const std::string& name,
                              eng::GameObject* parent = nullptr, bool active = true) {
  eng::GameObject* g = e.CreateObject(name, parent);
  g->SetActive(false);
  auto* r = g->AddComponent<Recorder>();
  r->journal = &j;
  if (active) g->SetActive(true);
  return r;
}

}  // namespace core_test
