/*
 * Reads both answers from the model on each call and caches nothing; without a model both are
 * false.
 */
#include "game/wardrobe/ClothingItem.hpp"

#include "game/model/GameModel.hpp"

namespace game {

bool ClothingItem::unlocked() const {
  return model && model->unlocks.IsStored(id);
}

bool ClothingItem::isTakenOn() const {
  return model && model->session.outfit.Wears(categoryName, id);
}

}  // namespace game
