/*
 * Reads the next picture number from the settings store and moves it on.
 */
#include "game/model/PictureCounter.hpp"

#include <algorithm>
#include <limits>

#include "engine/storage/Prefs.hpp"

namespace game {

int PictureCounter::Next() {
  const int n = eng::Prefs::GetInt(kIterKey, 0);
  if (n <= 0) {
    eng::Prefs::SetInt(kIterKey, 0);
    return 0;
  }
  return n;
}

void PictureCounter::Advance(int written) {
  // A negative `written` counts as 0, so -3 gives 1; the largest int stays put instead of
  // overflowing.
  const int next = written < std::numeric_limits<int>::max() ? std::max(written, 0) + 1 : written;
  eng::Prefs::SetInt(kIterKey, next);
  changed.Invoke(next);
}

}  // namespace game
