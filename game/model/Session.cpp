/*
 * Creates, clears and destroys the undo history here, where HistoryRecord is a complete type.
 */
#include "game/model/Session.hpp"

#include "game/wardrobe/ClothImage.hpp"

namespace game {

Session::Session() : history_(std::make_unique<std::vector<HistoryRecord>>()) {}
Session::~Session() = default;

void Session::ClearHistory() {
  history_->clear();
}

}  // namespace game
