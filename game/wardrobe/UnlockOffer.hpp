// UnlockOffer: what the wardrobe asks of the unlock offer panel (game/economy/AdsUnlock), so
// the wardrobe needs nothing of the economy's code: the panel builds on the wardrobe, never the
// other way round.
#pragma once

#include "engine/core/GameObject.hpp"
#include "game/wardrobe/ClothingItem.hpp"

namespace game {

class UnlockOffer : public eng::Component {
 public:
  // Opens the offer for a locked item: its present variant when `present`.
  virtual void Offer(const ItemPtr& item, bool present) = 0;
};

}  // namespace game
