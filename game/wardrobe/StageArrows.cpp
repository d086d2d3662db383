/*
 * Turns both stage arrows on whenever the component is enabled, skipping one that is not set.
 */
#include "game/wardrobe/StageArrows.hpp"

namespace game {

void StageArrows::Describe(eng::TypeBuilder<StageArrows>& t) {
  t.Field("back", &StageArrows::back);
  t.Field("forth", &StageArrows::forth);
}

void StageArrows::OnEnable() {
  if (back) back->SetActive(true);
  if (forth) forth->SetActive(true);
}

}  // namespace game
