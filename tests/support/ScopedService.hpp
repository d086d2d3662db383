// ScopedService<T>: installs a device service (eng::Devices()) for the life of a test or a fixture
// and puts back what was there before, also when the test fails half-way, so no test leaves its
// fake behind for the next one and no test resets a service by hand.
//   platform::RecordingAddressOpener opener;
//   testing_support::ScopedService<platform::AddressOpener> installed{&opener};
// Scopes nest: each puts back what it found.
#pragma once

#include <memory>

#include "engine/core/ServiceRegistry.hpp"

namespace testing_support {

template <class T>
class ScopedService {
 public:
  // Installs a service the registry shares (null: none while the scope lasts).
  explicit ScopedService(std::shared_ptr<T> service)
      : previous_(eng::Devices().Exchange<T>(std::move(service))) {}
  // Installs a service the caller owns; it must outlive this object.
  explicit ScopedService(T* service) : ScopedService(std::shared_ptr<T>(std::shared_ptr<T>{}, service)) {}
  ~ScopedService() { eng::Devices().Exchange<T>(std::move(previous_)); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  std::shared_ptr<T> previous_;
};

}  // namespace testing_support
