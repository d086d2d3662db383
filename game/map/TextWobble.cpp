/*
 * Waits for the end of the frame before comparing the building's number with
 * session.lastUnlockedBuilding, so an unlock made earlier in that frame counts. Without a Building
 * on the object no swing starts.
 */
#include "game/map/TextWobble.hpp"

#include "game/map/Building.hpp"
#include "game/model/GameModel.hpp"

namespace game {

void TextWobble::Describe(eng::TypeBuilder<TextWobble>& t) {
  t.Field("b", &TextWobble::b);
  DescribeTiming(t);
}

void TextWobble::Awake() {
  defaultRotation = transform().rotation();
}

void TextWobble::OnEnable() {
  b = gameObject().GetComponent<Building>();
  StartCoroutine(Check());
}

void TextWobble::OnDisable() {
  StopAllCoroutines();
}

eng::Routine TextWobble::Check() {
  co_await eng::EndOfFrame{};
  const Building* building = b.get();
  if (!building || building->buildingNumber != Model(*this).session.lastUnlockedBuilding) co_return;
  BeginWobble();
}

}  // namespace game
