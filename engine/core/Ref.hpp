// Ref<T>: a handle to a scene object or component that reads as none once the engine
// has destroyed its target. Never dangles: it holds a weak reference.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.hpp"

namespace eng {

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* o) { Reset(o); }

  Object* GetObject() const {
    if (raw_ == nullptr || weak_.expired() || raw_->IsDestroyed()) return nullptr;
    return raw_;
  }
  // Repoints the handle (used when a copy of a template is made, and by the loader).
  void Reset(const Object* o) {
    raw_ = const_cast<Object*>(o);
    weak_ = o ? std::weak_ptr<Object>(raw_->weak_from_this()) : std::weak_ptr<Object>();
  }
  // The target even if destroyed (identity only; never dereference).
  const Object* RawIdentity() const { return raw_; }

 protected:
  Object* raw_ = nullptr;
  std::weak_ptr<Object> weak_;
};

template <class T>
class Ref : public RefBase {
 public:
  using element_type = T;
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(other.get()) {}

  T* get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
};

}  // namespace eng
