// OperationBinding: a call of a component's operation by name, configured in a scene file
// (button clicks, value-changed events). Written as
//   { "target": "Canvas/Wardrobe", "component": "GameManager", "operation": "OnShowCategory",
//     "arg": { "object": "Canvas/Tabs/Tab" } }     // or {"string": ".."}, {"int": 1}, {"float": 1.5},
//     {"bool": true}
// The loader checks that the component type and the operation exist and that the argument
// kind fits the operation.
#pragma once

#include <string>

#include "engine/core/Arg.hpp"
#include "engine/core/FieldTraits.hpp"

namespace eng {

struct OperationBinding {
  Ref<Component> target;
  std::string operation;
  Arg arg;

  // Runs the operation; false (and a log line) if the target is gone or has no such operation.
  bool Invoke() const;
};

template <>
struct FieldTraits<OperationBinding> {
  static void Read(OperationBinding& out, const Json& j, LoadContext& ctx);
  static void Visit(OperationBinding& b, const RefVisitor& vis) {
    vis(b.target);
    if (auto* r = std::get_if<Ref<GameObject>>(&b.arg.value)) vis(*r);
  }
};

}  // namespace eng
