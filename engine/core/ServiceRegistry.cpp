#include "engine/core/ServiceRegistry.hpp"

#include <algorithm>

namespace eng {

std::shared_ptr<void> ServiceRegistry::ExchangeErased(std::type_index type, std::shared_ptr<void> service) {
  std::shared_ptr<void> previous;
  if (auto it = entries_.find(type); it != entries_.end()) {
    previous = std::move(it->second);
    entries_.erase(it);
    order_.erase(std::find(order_.begin(), order_.end(), type));
  }
  // An unowned service is an empty pointer that still points somewhere: it counts as set.
  if (service.get()) {
    entries_.emplace(type, std::move(service));
    order_.push_back(type);
  }
  return previous;
}

void ServiceRegistry::Clear() {
  while (!order_.empty()) {
    const std::type_index type = order_.back();
    order_.pop_back();
    auto it = entries_.find(type);
    std::shared_ptr<void> service = std::move(it->second);
    entries_.erase(it);
    // Freed outside the table: a service going away may still look up the others.
    service.reset();
  }
}

ServiceRegistry& Devices() {
  // Never destroyed: whatever a program leaves installed is not freed after the log and the
  // engine it may refer to have gone at exit.
  static ServiceRegistry& devices = *new ServiceRegistry;
  return devices;
}

}  // namespace eng
