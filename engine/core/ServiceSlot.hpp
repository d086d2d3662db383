// ServiceSlot<T>: the older spelling of a device service lookup, kept as a forward for the callers
// not moved to eng::Devices() yet. New code writes eng::Devices().Get<T>() (ServiceRegistry.hpp).
#pragma once

#include "engine/core/ServiceRegistry.hpp"

namespace eng {

template <class T>
struct ServiceSlot {
  static T* Get() { return Devices().Get<T>(); }
};

}  // namespace eng
