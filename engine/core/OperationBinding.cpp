/*
 * Turns a scene file's JSON binding into an operation name, argument and target, and later makes
 * the call. Read checks names and the argument's kind against the registered type at once, but
 * defers object paths, which can resolve only once the file's objects exist. Invoke looks the
 * operation up again by name on whatever the target handle still reaches.
 */
#include "engine/core/OperationBinding.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace eng {

bool OperationBinding::Invoke() const {
  Component* c = target.get();
  if (!c) {
    Log::Warning("A bound operation \"" + operation + "\" has lost its target");
    return false;
  }
  if (!c->type().Call(*c, operation, arg)) {
    Log::Warning(c->type().name + " has no operation \"" + operation + "\"");
    return false;
  }
  return true;
}

void FieldTraits<OperationBinding>::Read(OperationBinding& out, const Json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("target") || !j["target"].is_string() || !j.contains("component") ||
      !j["component"].is_string() || !j.contains("operation") || !j["operation"].is_string()) {
    ctx.Error("a binding needs \"target\", \"component\" and \"operation\" strings");
    return;
  }
  std::string typeName = j["component"].get<std::string>();
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (!type) {
    ctx.Error("unknown component type \"" + typeName + "\"");
    return;
  }
  out.operation = j["operation"].get<std::string>();
  const OperationInfo* op = type->FindOperation(out.operation);
  if (!op) {
    ctx.Error("unknown operation \"" + out.operation + "\" of " + typeName);
    return;
  }
  // A missing or null "arg" stays None, which fits only an operation that expects None.
  ArgKind given = ArgKind::None;
  if (j.contains("arg") && !j["arg"].is_null()) {
    const Json& a = j["arg"];
    if (!a.is_object() || a.size() != 1) {
      ctx.Error(
          "\"arg\" must be one of {\"string\": ..}, {\"int\": ..}, {\"float\": ..}, {\"bool\": ..}, "
          "{\"object\": ..}");
      return;
    }
    auto it = a.begin();
    const std::string& k = it.key();
    const Json& v = it.value();
    if (k == "string" && v.is_string()) {
      out.arg.value = v.get<std::string>();
      given = ArgKind::String;
    } else if (int i = 0; k == "int" && v.is_number_integer() && JsonToInt(v, i)) {
      out.arg.value = i;
      given = ArgKind::Int;
    } else if (float f = 0.0f; k == "float" && JsonToFloat(v, f)) {
      out.arg.value = f;
      given = ArgKind::Float;
    } else if (k == "bool" && v.is_boolean()) {
      out.arg.value = v.get<bool>();
      given = ArgKind::Bool;
    } else if (k == "object" && v.is_string()) {
      // The kind is known before the object is, so the fit check below need not wait for the path
      // lookup.
      given = ArgKind::Object;
      std::string path = v.get<std::string>();
      // The path is copied, but out and ctx are captured by reference: both must stay in place
      // until the deferred step runs.
      ctx.Defer([&out, path, &ctx] {
        GameObject* g = ctx.ResolvePath(path);
        if (!g) {
          ctx.Error("argument \"" + path + "\" finds no object");
          return;
        }
        out.arg.value = Ref<GameObject>(g);
      });
    } else {
      ctx.Error("\"arg\" has an unknown kind \"" + k + "\" or a value of the wrong type");
      return;
    }
  }
  // Widening goes one way: {"int": 2} suits a Float operation, while {"float": 2.0} is refused for
  // an Int one.
  bool fits = given == op->expects || (given == ArgKind::Int && op->expects == ArgKind::Float);
  if (!fits) {
    ctx.Error("operation \"" + out.operation + "\" of " + typeName + " takes " + ArgKindName(op->expects) +
              ", the binding gives " + ArgKindName(given));
    return;
  }
  // Stores the value in the kind the operation expects, so 2 becomes 2.0f.
  if (given == ArgKind::Int && op->expects == ArgKind::Float)
    out.arg.value = static_cast<float>(out.arg.AsInt());
  std::string path = j["target"].get<std::string>();
  ctx.Defer([&out, path, type, typeName, &ctx] {
    GameObject* g = ctx.ResolvePath(path);
    if (!g) {
      ctx.Error("binding target \"" + path + "\" finds no object");
      return;
    }
    // Matches the exact type by its table's address, so a component of a derived type does not
    // count; with several of the type, the first wins.
    for (auto& c : g->components())
      if (&c->type() == type) {
        out.target = c.get();
        return;
      }
    ctx.Error("binding target \"" + path + "\" has no component " + typeName);
  });
}

}  // namespace eng
