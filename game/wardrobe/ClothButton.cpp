/*
 * Drives the item buttons of the wardrobe list and its two paging arrows. Init binds an item to
 * its button, Show loads the art for the item's present state, and Hide lets that art go when the
 * list closes. The sprites are kept on the item, and the arrows page through the GameManager found
 * among their parents.
 */
#include "game/wardrobe/ClothButton.hpp"

#include "engine/core/FieldTraits.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

void ClothButton::Describe(eng::TypeBuilder<ClothButton>& t) {
  t.Field("img", &ClothButton::img);
  t.Field("btn", &ClothButton::btn);
  t.Field("t", &ClothButton::t);
  t.Field("locked", &ClothButton::locked);
}

void ClothButton::Init(ItemPtr item) {
  cloth = std::move(item);
  if (!cloth) return;
  if (t) t->text = cloth->id;
  cloth->price = 30;
  cloth->btn = this;
  if (locked) {
    if (auto* priceLabel = locked->gameObject().GetComponentInChildren<eng::Text>(true))
      priceLabel->text = std::to_string(cloth->price);
  }
}

void ClothButton::Show() {
  if (!cloth) return;
  // For an item "a1" of category "hats" that is worn, the resting art is "BTNSSTICKERS/hats/a1_on"
  // and the pressed art ends in "_off".
  std::string base = "BTNSSTICKERS/" + cloth->categoryName + "/" + cloth->id;
  bool worn = cloth->isTakenOn();
  // spriteOff means the button at rest, not the item taken off, so it holds the "_on" art while
  // the item is worn.
  cloth->spriteOff = eng::Resources::LoadSprite(base + (worn ? "_on" : "_off"));
  cloth->spriteOn = eng::Resources::LoadSprite(base + (worn ? "_off" : "_on"));
  // Without resting art the label stays as it is, so the id can stand in for the picture.
  if (cloth->spriteOff) {
    if (img) img->sprite = cloth->spriteOff;
    if (t) t->gameObject().SetActive(false);
    if (btn) btn->spriteState.pressedSprite = cloth->spriteOn;
  }
  UpdateLock();
}

void ClothButton::Hide() {
  if (!cloth) return;
  // Free the button art: the list is closed. Drop our references; the resource cache lets
  // the memory go once nothing else holds the sprites.
  if (cloth->spriteOff) eng::Resources::UnloadAsset(cloth->spriteOff);
  if (cloth->spriteOn) eng::Resources::UnloadAsset(cloth->spriteOn);
  cloth->spriteOff = nullptr;
  cloth->spriteOn = nullptr;
  // The image and the button refer to the sprites too, so these must also be cleared before the
  // memory can go.
  if (img) img->sprite = nullptr;
  if (btn) btn->spriteState.pressedSprite = nullptr;
}

void ClothButton::UpdateLock() {
  if (locked && cloth) locked->gameObject().SetActive(!cloth->unlocked());
}

void ScrollBack::OnPointerClick(eng::PointerEventData&) {
  auto* gm = gameObject().GetComponentInParent<GameManager>();
  // The click pages first; the arrow hides only when the stage returned is 0.
  if (gm && gm->PrevStage() == 0) gameObject().SetActive(false);
}

void ScrollForth::OnPointerClick(eng::PointerEventData&) {
  auto* gm = gameObject().GetComponentInParent<GameManager>();
  if (gm && gm->NextStage() == 3) gameObject().SetActive(false);
}

}  // namespace game
