#include "game/economy/SetPrice.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/economy/AdsUnlock.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

void SetPrice::Describe(eng::TypeBuilder<SetPrice>& t) {
  t.Field("au", &SetPrice::au);
  t.Operation("BuyCurrItem", &SetPrice::BuyCurrItem);
}

void SetPrice::Start() {
  if (AdsUnlock* panel = au.get())
    if (ItemPtr item = panel->GetCurrCloth()) price = item->price;
  if (auto* label = gameObject().GetComponent<eng::Text>()) label->text = std::to_string(price);
}

void SetPrice::BuyCurrItem() {
  AdsUnlock* panel = au.get();
  GameManager* gm = panel ? panel->gm.get() : nullptr;
  ItemPtr item = panel ? panel->GetCurrCloth() : nullptr;
  if (!panel || !gm || !item) {
    eng::Log::Warning("Nothing to buy: the offer panel has no item");
    return;
  }
  // An item offered without a list button (a present) is refused there, and nothing is taken.
  if (!gm->BuyWithMoney(price, item->btn.get())) return;
  panel->gameObject().SetActive(false);
  if (ClothImage* layer = item->clothImage.get()) {
    layer->TakeOn(item, true);
  } else {
    // A background has no layer reference of its own; it is worn on the layer named after it.
    gm->TakeOn(item, true);
  }
}

}  // namespace game
