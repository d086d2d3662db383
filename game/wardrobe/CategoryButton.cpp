/*
 * Drives a category tab: Init binds the category, and UpdateLook then derives the tab art and the
 * padlock from the items worn and the categories held. The button stores neither state itself, so
 * UpdateLook has to run again after either changes.
 */
#include "game/wardrobe/CategoryButton.hpp"

#include "engine/core/FieldTraits.hpp"

#include <algorithm>

#include "engine/assets/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

void CategoryButton::Describe(eng::TypeBuilder<CategoryButton>& t) {
  t.Field("img", &CategoryButton::img);
  t.Field("btn", &CategoryButton::btn);
  t.Field("t", &CategoryButton::t);
  t.Field("padlock", &CategoryButton::padlock);
  t.Operation("ToggleHold", &CategoryButton::ToggleHold);
}

void CategoryButton::Init(CategoryPtr c) {
  category = std::move(c);
  if (t) {
    t->text = category ? category->name : "";
    t->gameObject().SetActive(false);
  }
}

bool CategoryButton::held() const {
  // The hold is kept in the session's outfit under the category name; without a category the
  // answer is false.
  return category && Model(*this).session.outfit.IsHeld(category->name);
}

void CategoryButton::ToggleHold() {
  if (!category) return;
  if (auto* gm = gameObject().GetComponentInParent<GameManager>()) gm->ToggleHold(category->name);
}

void CategoryButton::UpdateLook() {
  if (padlock) {
    const bool h = held();
    padlock->sprite = eng::Resources::LoadSprite(h ? kPadlockClosed : kPadlockOpen);
    padlock->color.a = h ? 1.0f : 0.75f;
  }
  // The padlock is done before this exit, so a tab with no category still gets an open one.
  if (!category || !btn) return;
  btn->transition = eng::Button::Transition::SpriteSwap;
  // A category without items counts as not worn and gets the "off" art.
  bool worn = std::any_of(category->clothes.begin(), category->clothes.end(),
                          [](const ItemPtr& i) { return i->isTakenOn(); });
  if (img) img->sprite = worn ? category->on : category->off;
  btn->spriteState.pressedSprite = worn ? category->off : category->on;
}

}  // namespace game
