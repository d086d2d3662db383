// The desktop's art memory budget: from the machine's physical memory.
#include <unistd.h>

#include "engine/render/ArtBudget.hpp"

namespace eng {

size_t ArtBudget::ForThisMachine() {
  const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return ForMemory(0);
  return ForMemory(static_cast<size_t>(pages) * static_cast<size_t>(pageSize));
}

}  // namespace eng
