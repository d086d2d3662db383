// ScopedService<T>: installs a service in its process-wide slot for the life of a test (or a
// fixture) and puts back what the slot held before, also when the test fails half-way, so no
// test leaves its fake behind for the next one and no test resets a slot by hand.
//   platform::RecordingAddressOpener opener;
//   testing_support::ScopedService<platform::AddressOpener> installed{&opener};
#pragma once

#include <memory>

#include "engine/core/ServiceSlot.hpp"

namespace testing_support {

template <class T>
class ScopedService {
 public:
  // Installs a service the slot shares.
  explicit ScopedService(std::shared_ptr<T> service)
      : previous_(eng::ServiceSlot<T>::Exchange(std::move(service))) {}
  // Installs a service the caller owns; it must outlive this object.
  explicit ScopedService(T* service) : ScopedService(std::shared_ptr<T>(std::shared_ptr<T>{}, service)) {}
  ~ScopedService() { eng::ServiceSlot<T>::Exchange(std::move(previous_)); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  std::shared_ptr<T> previous_;
};

}  // namespace testing_support
