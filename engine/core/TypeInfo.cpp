/*
 * Searches and applies the field and operation tables of component types, and keeps the registry
 * from names to tables. Lookups and sweeps start at the type itself and follow the base pointers
 * up. The registry holds bare pointers, so a registered table must stay alive.
 */
#include "engine/core/TypeInfo.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/Log.hpp"

namespace eng {

// The nearest table is searched first, so a derived type's field hides a base field of the same
// name.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& o : t->operations)
      if (o.name == n) return &o;
  return nullptr;
}

void TypeInfo::CopyFields(Component& dst, const Component& src) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields) f.copy(dst, src);
}

void TypeInfo::VisitRefs(Component& c, const RefVisitor& v) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields) f.visitRefs(c, v);
}

bool TypeInfo::Call(Component& c, std::string_view operation, const Arg& arg) const {
  const OperationInfo* op = FindOperation(operation);
  if (!op) return false;
  op->call(c, arg);
  return true;
}

namespace {
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
  // Created on first use, so registering also works during static initialisation; std::less<>
  // allows lookup by string_view without building a string.
  static std::map<std::string, const TypeInfo*, std::less<>> types;
  return types;
}
}  // namespace

void TypeRegistry::Register(const TypeInfo* type) {
  // On a name clash emplace keeps the first entry; registering the same table again passes
  // silently.
  auto [it, inserted] = Types().emplace(type->name, type);
  if (!inserted && it->second != type) Log::Warning("Component type registered twice: " + type->name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [n, t] : Types()) out.push_back(t);
  return out;
}

std::string DemangledName(const char* mangled) {
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = (status == 0 && d) ? d : mangled;
  // The demangler allocates with malloc, so its buffer is freed here, after the copy.
  std::free(d);
  return out;
}

}  // namespace eng
