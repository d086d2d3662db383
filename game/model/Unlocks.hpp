// Unlocks: which clothing items may be worn freely. One int per item in the settings store, under
// the item's id: 1 = unlocked, anything else = locked. This is the only code that reads or writes
// those keys. The first decision for an item is stored, so it is never recomputed on that device;
// the game never writes 0 over a 1. `unlocked` fires with the item's id when one is unlocked.
#pragma once

#include <string>

#include "engine/core/Event.hpp"

namespace game {

class Unlocks {
 public:
  // The stored flag of `id`; on first sight of the item stores `unlockedByDefault` and returns it.
  bool IsUnlocked(const std::string& id, bool unlockedByDefault);
  // The stored flag of `id`, deciding nothing: false for an item never seen.
  bool IsStored(const std::string& id) const;
  // Stores 1 for `id` and raises `unlocked`.
  void Unlock(const std::string& id);
  // Erases every stored value of the player (coins, unlock flags, picture counter): the
  // "del prefs" development command. The next start is a fresh device's.
  static void ForgetEverything();

  eng::Event<const std::string&> unlocked;
};

}  // namespace game
