// Session: what the player chose during this run and forgets at exit: the girl (picked in the
// menu, dressed in the wardrobe, walking on the map), the building she is at, and the wardrobe's
// undo history, which is cleared when the wardrobe is left so it never grows over a run.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

struct HistoryRecord;

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  std::string girlName = "girl_1";  // the menu writes it, the wardrobe reads it
  std::string backName = "bg";      // written by the menu, read by nothing
  int currentBuilding = 0;          // the building last chosen on the map
  int lastUnlockedBuilding = 0;     // the highest building opened since the game scene loaded
  bool soundMuted = false;          // the menu's sound switch; the sound registry outlives scenes

  // The wardrobe's undo steps, oldest first.
  std::vector<HistoryRecord>& history() { return *history_; }
  void ClearHistory();

 private:
  std::unique_ptr<std::vector<HistoryRecord>> history_;
};

}  // namespace game
