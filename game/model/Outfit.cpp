/*
 * Changes what is worn through Set, which raises `changed` only for a real difference, and keeps
 * the steps that reverse it; Forget alone clears the worn items directly. PutOn and TakeOff call
 * Set, then Record if asked, which drops the redo list. Undo cuts the last frame's steps off
 * history_ and hands them to redo_. Redo appends to history_ itself, since Record would clear the
 * redo groups still waiting.
 */
#include "game/model/Outfit.hpp"

namespace game {

namespace {
const std::string kNothing;
}

const std::string& Outfit::Worn(const std::string& layer) const {
  auto it = worn_.find(layer);
  return it == worn_.end() ? kNothing : it->second;
}

void Outfit::Set(const std::string& layer, const std::string& id) {
  // This is a copy because Worn returns a reference into worn_, which the erase or assignment
  // below would spoil before `changed` passes the old id on.
  const std::string before = Worn(layer);
  if (before == id) return;
  if (id.empty()) {
    worn_.erase(layer);
  } else {
    worn_[layer] = id;
  }
  changed.Invoke(layer, before, id);
}

void Outfit::Record(HistoryRecord record) {
  history_.push_back(std::move(record));
  redo_.clear();
  historyChanged.Invoke();
}

void Outfit::PutOn(const std::string& layer, const std::string& id, Step step, long long frame) {
  if (id.empty()) return;
  Set(layer, id);
  if (step == Step::Record) Record({layer, id, HistoryRecord::ActionType::TakeOn, frame});
}

void Outfit::TakeOff(const std::string& layer, Step step, long long frame) {
  const std::string before = Worn(layer);
  if (before.empty()) return;
  Set(layer, "");
  if (step == Step::Record) Record({layer, before, HistoryRecord::ActionType::TakeOff, frame});
}

void Outfit::WearAll(const std::map<std::string, std::string>& target, long long frame) {
  for (const auto& [layer, id] : target) {
    if (Worn(layer) == id) continue;
    // Undoing a put-on step only empties the layer, so the old item needs a take-off step of its
    // own. For dress_1 to dress_2, undo removes dress_2, then restores dress_1.
    TakeOff(layer, Step::Record, frame);
    PutOn(layer, id, Step::Record, frame);
  }
}

void Outfit::RecordPutOn(const std::string& layer, long long frame) {
  const std::string& id = Worn(layer);
  if (!id.empty()) Record({layer, id, HistoryRecord::ActionType::TakeOn, frame});
}

bool Outfit::Undo() {
  if (history_.empty()) return false;
  const long long frame = history_.back().frameCount;
  // With steps of frames 5, 7 and 7, the group is the last two.
  auto first = history_.end();
  while (first != history_.begin() && std::prev(first)->frameCount == frame) --first;
  std::vector<HistoryRecord> group(first, history_.end());
  history_.erase(first, history_.end());
  // Last step first, so that a layer changed twice in the frame ends as it was before it.
  for (auto it = group.rbegin(); it != group.rend(); ++it) {
    if (it->actionType == HistoryRecord::ActionType::TakeOn) {
      // A put-on step is undone by emptying the layer; redo puts its item on again.
      Set(it->layer, "");
    } else {
      Set(it->layer, it->item);
    }
  }
  redo_.push_back(std::move(group));
  historyChanged.Invoke();
  return true;
}

bool Outfit::Redo(long long frame) {
  if (redo_.empty()) return false;
  std::vector<HistoryRecord> group = std::move(redo_.back());
  redo_.pop_back();
  for (HistoryRecord& r : group) {
    if (r.actionType == HistoryRecord::ActionType::TakeOn) {
      Set(r.layer, r.item);
    } else {
      // The layer may have changed without a step since the undo, so the item worn now is
      // recorded; with nothing worn the step is dropped.
      r.item = Worn(r.layer);
      if (r.item.empty()) continue;
      Set(r.layer, "");
    }
    r.frameCount = frame;
    history_.push_back(r);
  }
  historyChanged.Invoke();
  return true;
}

void Outfit::ClearHistory() {
  history_.clear();
  redo_.clear();
  historyChanged.Invoke();
}

void Outfit::Forget() {
  worn_.clear();
  held_.clear();
  // Comes last, so listeners to historyChanged find everything already empty.
  ClearHistory();
}

void Outfit::SetHeld(const std::string& category, bool held) {
  if (held) {
    held_.insert(category);
  } else {
    held_.erase(category);
  }
}

}  // namespace game
