// Base of everything the engine owns by handle: scene objects and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  uint64_t instanceId() const { return id_; }

  // True once the engine has destroyed it (at the end of the frame of the Destroy call).
  bool IsDestroyed() const { return destroyed_; }
  // True from the Destroy call until the end of the frame; such objects take part in nothing.
  bool IsDestroyPending() const { return destroyPending_; }

 protected:
  friend class Engine;
  std::string name_;
  uint64_t id_;
  bool destroyed_ = false;
  bool destroyPending_ = false;
};

}  // namespace eng
