/*
 * Binds a tab to a category and picks its art from the items' worn flags; Init stores the category
 * and hides the text label but sets no art, so UpdateLook has to follow it and run again when an
 * isTakenOn changes.
 */
#include "game/wardrobe/CategoryButton.hpp"

#include "engine/core/FieldTraits.hpp"

#include <algorithm>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void CategoryButton::Describe(eng::TypeBuilder<CategoryButton>& t) {
  t.Field("img", &CategoryButton::img);
  t.Field("btn", &CategoryButton::btn);
  t.Field("t", &CategoryButton::t);
}

void CategoryButton::Init(CategoryPtr c) {
  category = std::move(c);
  if (t) {
    t->text = category ? category->name : "";
    t->gameObject().SetActive(false);
  }
}

void CategoryButton::UpdateLook() {
  if (!category || !btn) return;
  btn->transition = eng::Button::Transition::SpriteSwap;
  // One worn item is enough; a category without items counts as not worn.
  bool worn = std::any_of(category->clothes.begin(), category->clothes.end(),
                          [](const ItemPtr& i) { return i->isTakenOn; });
  if (img) img->sprite = worn ? category->on : category->off;
  btn->spriteState.pressedSprite = worn ? category->off : category->on;
}

}  // namespace game
