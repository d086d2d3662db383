// ServiceSlot<T>: the one place a process-wide service of type T is reached (the settings store,
// the audio device, the platform services). The app sets each slot at start-up and resets it on the
// way out; a test sets its own fake and resets it in its teardown. Get() is null while the slot is
// empty, so each service decides its own fallback (a null device, an in-memory store...).
// Main thread only, like the rest of the game.
#pragma once

#include <memory>
#include <utility>

namespace eng {

template <class T>
class ServiceSlot {
 public:
  // Makes `service` the current one, shared with the caller.
  static void Set(std::shared_ptr<T> service) { Slot() = std::move(service); }
  // Makes `service` the current one without owning it: it must outlive its installation.
  static void SetUnowned(T* service) { Slot() = std::shared_ptr<T>(std::shared_ptr<T>{}, service); }
  static void Reset() { Slot().reset(); }
  static T* Get() { return Slot().get(); }
  // Makes `service` the current one and hands back the one it replaces (for a scoped
  // installation that puts the previous one back, see tests/support/ScopedService.hpp).
  static std::shared_ptr<T> Exchange(std::shared_ptr<T> service) {
    std::swap(Slot(), service);
    return service;
  }

 private:
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> slot;
    return slot;
  }
};

}  // namespace eng
