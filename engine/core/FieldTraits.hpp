// How configurable fields are read from scene files, and how their references are
// visited (so that a copy of a template can repoint references into itself).
// Other modules add specialisations for their own value types (sprites, clips...).
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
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
    const Json* src = &j;
    if (j.is_object() && j.contains("$file")) {
      src = ctx.Include(j);
      if (!src) return;
    }
    if (!src->is_array()) {
      ctx.Error("expected a list, found " + JsonTypeName(*src));
      return;
    }
    out.clear();
    out.resize(src->size());
    for (size_t i = 0; i < src->size(); ++i) FieldTraits<T>::Read(out[i], (*src)[i], ctx);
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
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) {
      ctx.Error("expected a scene path, found " + JsonTypeName(j));
      return;
    }
    std::string path = j.get<std::string>();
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
    if (!j.is_object()) {
      ctx.Error("expected an object, found " + JsonTypeName(j));
      return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool found = false;
      for (auto& f : Table().fields) {
        if (f.name == it.key()) {
          f.read(out, it.value(), ctx);
          found = true;
          break;
        }
      }
      if (!found) ctx.Error("unknown field \"" + it.key() + "\"");
    }
  }
  static void Visit(T& r, const RefVisitor& vis) {
    for (auto& f : Table().fields) f.visit(r, vis);
  }
};

}  // namespace eng
