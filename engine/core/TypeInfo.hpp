// Reflection of component types: one table per component type naming its configurable
// fields (as scene files spell them) and the operations that buttons and delayed calls
// may invoke by name.
//
//   class Spinner : public eng::Component {
//    public:
//     float speed = 1;
//     eng::Ref<eng::GameObject> target;
//     void Reverse();
//     static void Describe(eng::TypeBuilder<Spinner>& t) {
//       t.Field("speed", &Spinner::speed);
//       t.Field("target", &Spinner::target);
//       t.Operation("Reverse", &Spinner::Reverse);
//     }
//   };
//   eng::RegisterTypes<Spinner>();   // in the module's one registration function
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Arg.hpp"

namespace eng {

class Component;
class GameObject;
class RefBase;
using Json = nlohmann::json;

// What a scene loader offers to field readers: error reporting, deferred resolution of
// references (after every object of the file exists) and path lookup.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual void Error(const std::string& message) = 0;
  virtual void Defer(std::function<void()> fn) = 0;
  // Finds an object by scene path; reports nothing itself.
  virtual GameObject* ResolvePath(const std::string& path) = 0;
  // A template file ("@templates/X.json"): loaded once, kept hidden, returns its root.
  virtual GameObject* LoadTemplate(const std::string& file) = 0;
  // Reads a value stored in another content file: {"$file": "catalogue.json", "$key": "k"}.
  virtual const Json* Include(const Json& spec) = 0;
};

using RefVisitor = std::function<void(RefBase&)>;

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, LoadContext&)> read;
  std::function<void(Component& dst, const Component& src)> copy;
  std::function<void(Component&, const RefVisitor&)> visitRefs;
};

struct OperationInfo {
  std::string name;
  std::function<void(Component&, const Arg&)> call;
  ArgKind expects = ArgKind::None;
};

struct TypeInfo {
  std::string name;
  std::function<std::shared_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  const TypeInfo* base = nullptr;

  const FieldInfo* FindField(std::string_view n) const;
  const OperationInfo* FindOperation(std::string_view n) const;
  // Copies every declared field (and those of the bases) from src to dst.
  void CopyFields(Component& dst, const Component& src) const;
  void VisitRefs(Component& c, const RefVisitor& v) const;
  // Calls an operation by name; false if there is none.
  bool Call(Component& c, std::string_view operation, const Arg& arg = {}) const;
};

// All registered component types, by name.
class TypeRegistry {
 public:
  static void Register(const TypeInfo* type);
  static const TypeInfo* Find(std::string_view name);
  static std::vector<const TypeInfo*> All();
};

template <class T, class = void>
struct FieldTraits;  // specialised per field type in FieldTraits.hpp and by other modules

template <class T>
class TypeBuilder;

template <class T>
concept Describable = requires(TypeBuilder<T>& b) {
  T::Describe(b);
};

template <class T>
const TypeInfo& TypeOf();

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = &TypeOf<B>();
  }

  template <class M, class C>
  void Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](Component& c, const Json& j, LoadContext& ctx) {
      FieldTraits<M>::Read(static_cast<T&>(c).*member, j, ctx);
    };
    f.copy = [member](Component& dst, const Component& src) {
      static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
    };
    f.visitRefs = [member](Component& c, const RefVisitor& v) {
      FieldTraits<M>::Visit(static_cast<T&>(c).*member, v);
    };
    info_.fields.push_back(std::move(f));
  }

  // A field with custom reading (for values kept behind setters).
  void CustomField(std::string name, std::function<void(T&, const Json&, LoadContext&)> read,
                   std::function<void(T&, const T&)> copy) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [read](Component& c, const Json& j, LoadContext& ctx) { read(static_cast<T&>(c), j, ctx); };
    f.copy = [copy](Component& dst, const Component& src) {
      copy(static_cast<T&>(dst), static_cast<const T&>(src));
    };
    f.visitRefs = [](Component&, const RefVisitor&) {};
    info_.fields.push_back(std::move(f));
  }

  template <class R, class C>
  void Operation(std::string name, R (C::*method)()) {
    OperationInfo op;
    op.name = std::move(name);
    op.call = [method](Component& c, const Arg&) { (static_cast<T&>(c).*method)(); };
    info_.operations.push_back(std::move(op));
  }

  template <class R, class C, class P>
  void Operation(std::string name, R (C::*method)(P)) {
    using Param = std::remove_cvref_t<P>;
    OperationInfo op;
    op.name = std::move(name);
    op.expects = ArgTraits<Param>::kind;
    op.call = [method](Component& c, const Arg& a) {
      (static_cast<T&>(c).*method)(ArgTraits<Param>::From(a));
    };
    info_.operations.push_back(std::move(op));
  }

  // An operation written as a lambda: fn(T&, const Arg&).
  void Operation(std::string name, ArgKind expects, std::function<void(T&, const Arg&)> fn) {
    OperationInfo op;
    op.name = std::move(name);
    op.expects = expects;
    op.call = [fn](Component& c, const Arg& a) { fn(static_cast<T&>(c), a); };
    info_.operations.push_back(std::move(op));
  }

 private:
  TypeInfo& info_;
};

std::string DemangledName(const char* mangled);

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo* info = [] {
    auto* t = new TypeInfo();
    std::string n = DemangledName(typeid(T).name());
    if (auto pos = n.rfind("::"); pos != std::string::npos) n = n.substr(pos + 2);
    t->name = n;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      t->create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    }
    if constexpr (Describable<T>) {
      TypeBuilder<T> b(*t);
      T::Describe(b);
    }
    return t;
  }();
  return *info;
}

// Registers component types by their class names so scene files can create them. Each module
// keeps one function that names all of its types this way (RegisterEngineTypes,
// RegisterGameTypes); naming a type there also makes the linker keep its code, which a scene
// file only names by string.
template <class... T>
void RegisterTypes() {
  (TypeRegistry::Register(&TypeOf<T>()), ...);
}

}  // namespace eng
