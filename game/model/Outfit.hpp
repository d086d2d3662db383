// Outfit: what the doll wears, one item per worn layer (a layer is named after its category),
// with the wardrobe's undo and redo history and the categories the player holds. This is the
// only code that changes what is worn; the wardrobe's layers show it by listening to `changed`.
//
// Steps are grouped by frame: the steps recorded in one frame are undone (and redone) together.
// Undo moves the last group to the redo list; any newly recorded step clears that list, as in
// every editor. Changes made without a step (a preview of a locked item, the default hair) are
// not undone and leave the redo list alone.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"

namespace game {

// One undo step.
struct HistoryRecord {
  enum class ActionType { TakeOn = 0, TakeOff = 1 };

  std::string layer;  // the worn layer (its category)
  std::string item;   // TakeOff: the item taken off; TakeOn: the item put on
  ActionType actionType;
  long long frameCount;  // steps of one frame are undone together
};

class Outfit {
 public:
  enum class Step { None, Record };

  // The id worn on `layer`, or "" when it is empty.
  const std::string& Worn(const std::string& layer) const;
  // True if `id` is worn on `layer`.
  bool Wears(const std::string& layer, const std::string& id) const {
    return !id.empty() && Worn(layer) == id;
  }
  // Every worn item, by layer.
  const std::map<std::string, std::string>& worn() const { return worn_; }

  // Puts `id` on `layer`, replacing what it wore. With Step::Record, a put-on step of `frame`.
  void PutOn(const std::string& layer, const std::string& id, Step step, long long frame);
  // Empties `layer`; with Step::Record (and something worn), a take-off step of `frame`.
  void TakeOff(const std::string& layer, Step step, long long frame);
  // Makes every layer that `target` names wear its id ("" to empty it), as one group of steps of
  // `frame` (a changed layer is taken off, then put on), so one undo gives back what was worn.
  // Layers `target` does not name stay as they are.
  void WearAll(const std::map<std::string, std::string>& target, long long frame);
  // Records a put-on step for what `layer` wears now, changing nothing (nothing if it is empty).
  void RecordPutOn(const std::string& layer, long long frame);

  // Reverses the last group of steps, last step first; false when there is none.
  bool Undo();
  // Makes the last undone group again, as steps of `frame`; false when there is none.
  bool Redo(long long frame);
  bool CanUndo() const { return !history_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

  // The undo steps, oldest first.
  std::vector<HistoryRecord>& history() { return history_; }
  const std::vector<HistoryRecord>& history() const { return history_; }
  // Forgets the undo and redo steps (the wardrobe was left).
  void ClearHistory();
  // Forgets everything: worn items, steps and held categories, without raising `changed` (the
  // layers that showed them are gone).
  void Forget();

  // Categories the player holds as they are: dressing at random leaves them alone.
  bool IsHeld(const std::string& category) const { return held_.count(category) != 0; }
  void SetHeld(const std::string& category, bool held);
  const std::set<std::string>& held() const { return held_; }

  // (layer, id before, id after); either id may be "" for an empty layer.
  eng::Event<const std::string&, const std::string&, const std::string&> changed;
  // Raised when the undo or redo list changes (for the buttons that dim).
  eng::Event<> historyChanged;

 private:
  void Set(const std::string& layer, const std::string& id);
  void Record(HistoryRecord record);

  std::map<std::string, std::string> worn_;
  std::vector<HistoryRecord> history_;
  std::vector<std::vector<HistoryRecord>> redo_;  // undone groups, the last undone last
  std::set<std::string> held_;
};

}  // namespace game
