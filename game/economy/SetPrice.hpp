// SetPrice: the coin buy control of the unlock offer panel. Before its first frame (the first
// time the panel shows) it reads the price of the panel's item and shows it on the text label of
// its own object; that price is what every later purchase charges, whatever item the panel
// offers then. BuyCurrItem pays for the panel's item and, when bought, closes the panel with the
// item worn (two undo steps in one frame: the purchase takes the preview off, then it goes on).
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class AdsUnlock;

class SetPrice : public eng::Component {
 public:
  eng::Ref<AdsUnlock> au;
  int price = 0;

  void BuyCurrItem();

  static void Describe(eng::TypeBuilder<SetPrice>& t);

 protected:
  void Start() override;
};

}  // namespace game
