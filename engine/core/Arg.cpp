/*
 * Reads an Arg as the type an operation wants: the stored type first, then a few conversions, else
 * an empty or zero value.
 */
#include "engine/core/Arg.hpp"

#include "engine/core/GameObject.hpp"

namespace eng {

// Floats and bools give an empty string.
std::string Arg::AsString() const {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
  return {};
}
// A float is cut towards zero (2.9 gives 2); text is not parsed, so "5" gives 0.
int Arg::AsInt() const {
  if (auto* i = std::get_if<int>(&value)) return *i;
  if (auto* f = std::get_if<float>(&value)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  return 0;
}
float Arg::AsFloat() const {
  if (auto* f = std::get_if<float>(&value)) return *f;
  if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
  return 0.0f;
}
// Any int but 0 is true; a float is not converted and gives false.
bool Arg::AsBool() const {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  if (auto* i = std::get_if<int>(&value)) return *i != 0;
  return false;
}
GameObject* Arg::AsObject() const {
  if (auto* r = std::get_if<Ref<GameObject>>(&value)) return r->get();
  return nullptr;
}

const char* ArgKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None:
      return "none";
    case ArgKind::String:
      return "string";
    case ArgKind::Int:
      return "int";
    case ArgKind::Float:
      return "float";
    case ArgKind::Bool:
      return "bool";
    case ArgKind::Object:
      return "object";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace eng
