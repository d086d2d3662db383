// ServiceRegistry: services by their type, with Set / SetUnowned / Exchange / Reset / Get.
// The game keeps two kinds of them, both in registries of this one class:
//   - per engine, `engine.Service<T>()`: the engine's own systems (tweens, tap routing, drawing,
//     layout), the game model, the scene singletons; made on first use, freed with the engine.
//   - per process, `eng::Devices()`: the services that stand for the device (settings store, audio
//     device, ad network, share sheet, photo gallery, address opener, file writer). The app's
//     Services object fills it at start-up and empties it, in reverse, on the way out; a test puts
//     its fake in with testing_support::ScopedService, which puts back what was there.
// Get() is null while nothing of that type is set, so each service decides its own fallback (a
// null audio device, an in-memory settings store...). Clear() frees the services newest first, so
// a service goes before the ones that were there when it came. Main thread only.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class ServiceRegistry {
 public:
  ServiceRegistry() = default;
  ~ServiceRegistry() { Clear(); }
  ServiceRegistry(const ServiceRegistry&) = delete;
  ServiceRegistry& operator=(const ServiceRegistry&) = delete;

  // Makes `service` the one of type T, shared with the caller (null: none).
  template <class T>
  void Set(std::shared_ptr<T> service) {
    Exchange<T>(std::move(service));
  }
  // Makes `service` the one of type T without owning it: it must outlive its installation.
  template <class T>
  void SetUnowned(T* service) {
    Exchange<T>(std::shared_ptr<T>(std::shared_ptr<T>{}, service));
  }
  template <class T>
  void Reset() {
    Exchange<T>(nullptr);
  }
  template <class T>
  T* Get() const {
    auto it = entries_.find(std::type_index(typeid(T)));
    return it == entries_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // Makes `service` the one of type T and hands back the one it replaces (for an installation
  // that puts the previous one back).
  template <class T>
  std::shared_ptr<T> Exchange(std::shared_ptr<T> service) {
    return std::static_pointer_cast<T>(ExchangeErased(std::type_index(typeid(T)), std::move(service)));
  }

  // Frees every service, newest first.
  void Clear();
  bool empty() const { return order_.empty(); }

 private:
  std::shared_ptr<void> ExchangeErased(std::type_index type, std::shared_ptr<void> service);

  std::unordered_map<std::type_index, std::shared_ptr<void>> entries_;
  std::vector<std::type_index> order_;  // of installation, oldest first
};

// The process's registry of device services (see above). One object for the whole program.
ServiceRegistry& Devices();

}  // namespace eng
