/*
 * Reads and writes the flags directly in eng::Prefs and holds no copy, so separate Unlocks objects
 * agree on them.
 */
#include "game/model/Unlocks.hpp"

#include "engine/storage/Prefs.hpp"

namespace game {

bool Unlocks::IsUnlocked(const std::string& id, bool unlockedByDefault) {
  if (eng::Prefs::HasKey(id)) return eng::Prefs::GetInt(id) == 1;
  eng::Prefs::SetInt(id, unlockedByDefault ? 1 : 0);
  return unlockedByDefault;
}

bool Unlocks::IsStored(const std::string& id) const {
  return eng::Prefs::GetInt(id, 0) == 1;
}

void Unlocks::Unlock(const std::string& id) {
  eng::Prefs::SetInt(id, 1);
  unlocked.Invoke(id);
}

// Does not raise `unlocked`, so its listeners are not told.
void Unlocks::ForgetEverything() {
  eng::Prefs::DeleteAll();
}

}  // namespace game
