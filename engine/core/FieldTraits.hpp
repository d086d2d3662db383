// How configurable fields are read from scene files, and how their references are visited
// (so that a copy of a template can repoint references into itself).
// Other modules add specialisations for their own value types (sprites, clips...).
//
// This header keeps the scene format opaque: a value is an `eng::Json`, which the core headers
// only declare (<nlohmann/json_fwd.hpp>, through TypeInfo.hpp), and the readers of lists,
// references and records below reach into it only through the few functions declared at the
// top, which FieldTraits.cpp defines. So a header or a Describe that declares fields does not
// compile the JSON library; a file that reads JSON members itself includes <nlohmann/json.hpp>.
#pragma once

#include <cstddef>
#include <functional>
#include <glm/fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/TypeInfo.hpp"

namespace eng {

std::string JsonTypeName(const Json& j);
// A JSON number that is a whole number within the range of int (7, 7.0, 7e2); false otherwise.
bool JsonToInt(const Json& j, int& out);
// A JSON number within the range of float; false otherwise (not a number, or 1e300).
bool JsonToFloat(const Json& j, float& out);

// The pieces of a scene value that the generic readers below need.
namespace field_value {
// The list a list field reads: the value itself, or, for {"$file": ..., "$key": ...}, the value
// another content file holds. None (the error reported) when that is not a list.
const Json* List(const Json& j, LoadContext& ctx);
std::size_t Size(const Json& list);
const Json& At(const Json& list, std::size_t i);

// How a reference is written: null (no object), a scene path (put into `path`), or something
// else (reported).
enum class RefSpelling { Null, Path, Invalid };
RefSpelling RefPath(const Json& j, LoadContext& ctx, std::string& path);

// Calls `member(name, value)` for each member of an object, in the object's order; reports a
// value that is not an object.
void ForEachMember(const Json& j, LoadContext& ctx,
                   const std::function<void(const std::string&, const Json&)>& member);
}  // namespace field_value

template <class T>
struct ScalarFieldTraits {
  static void Visit(T&, const RefVisitor&) {}
};

template <>
struct FieldTraits<int> : ScalarFieldTraits<int> {
  static void Read(int& out, const Json& j, LoadContext& ctx);
};
template <>
struct FieldTraits<float> : ScalarFieldTraits<float> {
  static void Read(float& out, const Json& j, LoadContext& ctx);
};
template <>
struct FieldTraits<bool> : ScalarFieldTraits<bool> {
  static void Read(bool& out, const Json& j, LoadContext& ctx);
};
template <>
struct FieldTraits<std::string> : ScalarFieldTraits<std::string> {
  static void Read(std::string& out, const Json& j, LoadContext& ctx);
};
template <>
struct FieldTraits<glm::vec2> : ScalarFieldTraits<glm::vec2> {
  static void Read(glm::vec2& out, const Json& j, LoadContext& ctx);
};
template <>
struct FieldTraits<glm::vec3> : ScalarFieldTraits<glm::vec3> {
  static void Read(glm::vec3& out, const Json& j, LoadContext& ctx);
};
template <>
struct FieldTraits<glm::vec4> : ScalarFieldTraits<glm::vec4> {
  static void Read(glm::vec4& out, const Json& j, LoadContext& ctx);
};
// Colours: [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldTraits<Color> : ScalarFieldTraits<Color> {
  static void Read(Color& out, const Json& j, LoadContext& ctx);
};

// Enumerations are written as their number.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : ScalarFieldTraits<E> {
  static void Read(E& out, const Json& j, LoadContext& ctx) {
    int v = static_cast<int>(out);
    FieldTraits<int>::Read(v, j, ctx);
    out = static_cast<E>(v);
  }
};

// Lists: a JSON array, or {"$file": ..., "$key": ...} naming an array in another content file.
template <class T>
struct FieldTraits<std::vector<T>> {
  static void Read(std::vector<T>& out, const Json& j, LoadContext& ctx) {
    const Json* src = field_value::List(j, ctx);
    if (!src) return;
    const std::size_t n = field_value::Size(*src);
    out.clear();
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) FieldTraits<T>::Read(out[i], field_value::At(*src, i), ctx);
  }
  static void Visit(std::vector<T>& v, const RefVisitor& vis) {
    for (auto& e : v) FieldTraits<T>::Visit(e, vis);
  }
};

// References: a scene path ("Canvas/Panel/Button"), a template file ("@templates/X.json"),
// or null. For a component type, the component of that type on the object at the path.
template <class T>
struct FieldTraits<Ref<T>> {
  static void Read(Ref<T>& out, const Json& j, LoadContext& ctx) {
    std::string path;
    switch (field_value::RefPath(j, ctx, path)) {
      case field_value::RefSpelling::Null:
        out = nullptr;
        return;
      case field_value::RefSpelling::Invalid:
        return;
      case field_value::RefSpelling::Path:
        break;
    }
    ctx.Defer([&out, path, &ctx] {
      GameObject* go = path.starts_with("@") ? ctx.LoadTemplate(path.substr(1)) : ctx.ResolvePath(path);
      if (!go) {
        ctx.Error("reference \"" + path + "\" finds no object");
        return;
      }
      if constexpr (std::is_same_v<T, GameObject>) {
        out = go;
      } else {
        T* c = go->GetComponent<T>();
        if (!c) {
          ctx.Error("reference \"" + path + "\" has no component " + TypeOf<T>().name);
          return;
        }
        out = c;
      }
    });
  }
  static void Visit(Ref<T>& r, const RefVisitor& vis) { vis(r); }
};

// Plain records held in lists (such as a sound entry): a JSON object of named fields.
//   struct Entry { std::string name; float volume = 1;
//     static void Describe(eng::RecordBuilder<Entry>& r) { r.Field("name", &Entry::name); ... } };
template <class T>
class RecordBuilder {
 public:
  struct RecordField {
    std::string name;
    std::function<void(T&, const Json&, LoadContext&)> read;
    std::function<void(T&, const RefVisitor&)> visit;
  };
  template <class M>
  void Field(std::string name, M T::*member) {
    fields.push_back(
        {std::move(name),
         [member](T& r, const Json& j, LoadContext& ctx) { FieldTraits<M>::Read(r.*member, j, ctx); },
         [member](T& r, const RefVisitor& v) { FieldTraits<M>::Visit(r.*member, v); }});
  }
  std::vector<RecordField> fields;
};

template <class T>
concept DescribableRecord = requires(RecordBuilder<T>& b) {
  T::Describe(b);
};

template <DescribableRecord T>
struct FieldTraits<T> {
  static const RecordBuilder<T>& Table() {
    static const RecordBuilder<T> table = [] {
      RecordBuilder<T> b;
      T::Describe(b);
      return b;
    }();
    return table;
  }
  static void Read(T& out, const Json& j, LoadContext& ctx) {
    field_value::ForEachMember(j, ctx, [&out, &ctx](const std::string& name, const Json& value) {
      for (auto& f : Table().fields) {
        if (f.name == name) {
          f.read(out, value, ctx);
          return;
        }
      }
      ctx.Error("unknown field \"" + name + "\"");
    });
  }
  static void Visit(T& r, const RefVisitor& vis) {
    for (auto& f : Table().fields) f.visit(r, vis);
  }
};

}  // namespace eng
