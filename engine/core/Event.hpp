// Event<Args...>: a list of callbacks called in the order they were added.
// Adding or removing during a call takes effect for the next call.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  using Id = int;

  Id Add(Callback cb) {
    entries_.push_back({++lastId_, std::move(cb)});
    return lastId_;
  }
  bool Remove(Id id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->id == id) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  void Clear() { entries_.clear(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot) e.cb(args...);
  }

 private:
  struct Entry {
    Id id;
    Callback cb;
  };
  std::vector<Entry> entries_;
  Id lastId_ = 0;
};

}  // namespace eng
