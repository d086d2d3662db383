// Arg: the optional argument of an operation called by name (button bindings, scenes).
#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Ref.hpp"

namespace eng {

class GameObject;

// The order must match the alternatives of Arg::value, because kind() casts the variant's index: a
// float is alternative 3 and Float is 3.
enum class ArgKind { None, String, Int, Float, Bool, Object };

struct Arg {
  std::variant<std::monostate, std::string, int, float, bool, Ref<GameObject>> value;

  ArgKind kind() const { return static_cast<ArgKind>(value.index()); }
  std::string AsString() const;
  int AsInt() const;
  float AsFloat() const;
  bool AsBool() const;
  GameObject* AsObject() const;
};

const char* ArgKindName(ArgKind k);

// Declared but not defined, so an operation parameter of an unsupported type fails to compile. The
// second parameter is there for enable_if in the component pointer case.
template <class P, class = void>
struct ArgTraits;

template <>
struct ArgTraits<std::string> {
  static constexpr ArgKind kind = ArgKind::String;
  static std::string From(const Arg& a) { return a.AsString(); }
};
template <>
struct ArgTraits<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  static int From(const Arg& a) { return a.AsInt(); }
};
template <>
struct ArgTraits<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static float From(const Arg& a) { return a.AsFloat(); }
};
template <>
struct ArgTraits<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
  static bool From(const Arg& a) { return a.AsBool(); }
};
template <>
struct ArgTraits<GameObject*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static GameObject* From(const Arg& a) { return a.AsObject(); }
};

// A component pointer parameter takes an object argument and its component of that type.
template <class C>
struct ArgTraits<C*, std::enable_if_t<!std::is_same_v<C, GameObject>>> {
  // The kind says only "object"; whether it has a C shows in From, which gives null if not. From
  // is defined in Engine.hpp, where GameObject is complete.
  static constexpr ArgKind kind = ArgKind::Object;
  static C* From(const Arg& a);
};

}  // namespace eng
