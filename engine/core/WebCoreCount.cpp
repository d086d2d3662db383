// The browser has no affinity mask: the page gets the cores the browser reports.
#include <algorithm>
#include <thread>

#include "engine/core/CoreCount.hpp"

namespace eng {

int UsableCores() {
  return std::max(int(std::thread::hardware_concurrency()), 1);
}

}  // namespace eng
