#include "game/menu/AppPromoButton.hpp"

#include "engine/ui/Image.hpp"
#include "game/menu/MenuManager.hpp"

namespace game {

void AppPromoButton::Describe(eng::TypeBuilder<AppPromoButton>& t) {
  t.Operation("OnClick", &AppPromoButton::OnClick);
}

void AppPromoButton::Start() {
  const auto* image = gameObject().GetComponent<eng::Image>();
  if (image && image->sprite && image->sprite->texture()) bundle = image->sprite->texture()->name;
}

void AppPromoButton::OnClick() {
  if (bundle.empty()) Start();  // clicked from code before its object was ever shown
  OpenStorePage(bundle);
}

}  // namespace game
