#include "game/finddiff/CheckMarkObj.hpp"

#include "engine/core/FieldTraits.hpp"
#include "engine/render/SpriteField.hpp"
#include "engine/ui/Image.hpp"

namespace game {

void CheckMarkObj::Describe(eng::TypeBuilder<CheckMarkObj>& t) {
  t.Field("altSprite", &CheckMarkObj::altSprite);
}

void CheckMarkObj::Start() {
  if (haveDefault_) return;
  if (eng::Image* img = gameObject().GetComponent<eng::Image>()) {
    defSprite = img->sprite;
    haveDefault_ = true;
  }
}

void CheckMarkObj::ChangeSprite() {
  // A reset may come before the scene start: the unticked look is taken first in any case.
  Start();
  if (eng::Image* img = gameObject().GetComponent<eng::Image>()) img->sprite = altSprite;
}

void CheckMarkObj::ChangeBack() {
  Start();
  if (eng::Image* img = gameObject().GetComponent<eng::Image>()) img->sprite = defSprite;
}

}  // namespace game
