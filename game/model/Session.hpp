// Session: what the player chose during this run and forgets at exit: the girl (picked in the
// menu, dressed in the wardrobe, walking on the map), the building she is at, and what she
// wears with the wardrobe's undo and redo history, which are forgotten when the wardrobe is
// left so they never grow over a run.
#pragma once

#include <string>
#include <vector>

#include "game/model/Outfit.hpp"

namespace game {

struct Catalogue;

class Session {
 public:
  std::string girlName = "girl_1";  // the menu writes it, the wardrobe reads it
  std::string backName = "bg";      // written by the menu, read by nothing
  int currentBuilding = 0;          // the building last chosen on the map
  int lastUnlockedBuilding = 0;     // the highest building opened since the game scene loaded
  bool soundMuted = false;          // the menu's sound switch; the sound registry outlives scenes

  Outfit outfit;  // what the doll wears, with undo and redo

  // The chosen girl's index among the catalogue's girls; an unknown name counts as the first.
  int GirlIndex(const Catalogue& catalogue) const;

  // The wardrobe's undo steps, oldest first.
  std::vector<HistoryRecord>& history() { return outfit.history(); }
  void ClearHistory() { outfit.ClearHistory(); }
};

}  // namespace game
