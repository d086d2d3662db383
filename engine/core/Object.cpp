/*
 * Numbers objects from a counter that starts at 1; a copy keeps the name but gets its own id.
 */
#include "engine/core/Object.hpp"

namespace eng {
namespace {
uint64_t NextId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object() : id_(NextId()) {}
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), id_(NextId()) {}

}  // namespace eng
