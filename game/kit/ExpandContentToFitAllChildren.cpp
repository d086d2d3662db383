/*
 * Sizes the object once from its child count, with the row spacing taken from the grid layout on
 * the same object, or 0 without one.
 */
#include "game/kit/ExpandContentToFitAllChildren.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/ui/GridLayoutGroup.hpp"

namespace game {

void ExpandContentToFitAllChildren::Describe(eng::TypeBuilder<ExpandContentToFitAllChildren>& t) {
  t.Field("imgHeight", &ExpandContentToFitAllChildren::imgHeight);
}

float ExpandContentToFitAllChildren::HeightFor(int children, float spacing, int imgHeight) {
  // Integer division: 5 children give 2 rows, and with spacing 10 and imgHeight 632 the height is
  // 20 + 1264 + 63 = 1347.
  const int rows = children / 2;
  return spacing * static_cast<float>(rows) + static_cast<float>(imgHeight * rows + imgHeight / 10);
}

void ExpandContentToFitAllChildren::Start() {
  const int children = gameObject().childCount();
  eng::Log::Info(std::to_string(children / 2));
  const auto* grid = gameObject().GetComponent<eng::GridLayoutGroup>();
  const float spacing = grid ? grid->spacing.y : 0.0f;
  transform().SetSizeWithCurrentAnchors(1, HeightFor(children, spacing, imgHeight));
}

}  // namespace game
