// ClickEvent: what a button calls when clicked. It holds the bindings configured in the scene
// file (a list of operation bindings, see OperationBinding.hpp) and listeners added in code;
// a click runs the bindings in list order, then the listeners in the order they were added.
// Copying it (as when a template is instantiated) copies the scene bindings only: listeners
// added in code belong to the object they were added to.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/OperationBinding.hpp"

namespace eng {

class ClickEvent {
 public:
  using Id = Event<>::Id;

  ClickEvent() = default;
  ClickEvent(const ClickEvent& o) : persistent(o.persistent) {}
  ClickEvent& operator=(const ClickEvent& o) {
    persistent = o.persistent;
    return *this;
  }

  Id AddListener(std::function<void()> fn) { return listeners_.Add(std::move(fn)); }
  bool RemoveListener(Id id) { return listeners_.Remove(id); }
  // Removes the listeners added in code (scene bindings stay).
  void RemoveAllListeners() { listeners_.Clear(); }
  int listenerCount() const { return listeners_.Count(); }

  void Invoke() const {
    auto bindings = persistent;
    for (const OperationBinding& b : bindings) b.Invoke();
    listeners_.Invoke();
  }

  std::vector<OperationBinding> persistent;

 private:
  Event<> listeners_;
};

template <>
struct FieldTraits<ClickEvent> {
  static void Read(ClickEvent& out, const Json& j, LoadContext& ctx) {
    FieldTraits<std::vector<OperationBinding>>::Read(out.persistent, j, ctx);
  }
  static void Visit(ClickEvent& e, const RefVisitor& v) {
    for (auto& b : e.persistent) FieldTraits<OperationBinding>::Visit(b, v);
  }
};

}  // namespace eng
