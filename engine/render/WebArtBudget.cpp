// The browser's art memory budget: the page's memory grows up to 2 GiB at most, shared with
// everything else the game keeps, so the budget is that of a machine of 1 GiB.
#include "engine/render/ArtBudget.hpp"

namespace eng {

size_t ArtBudget::ForThisMachine() {
  return ForMemory(size_t{1} << 30);
}

}  // namespace eng
