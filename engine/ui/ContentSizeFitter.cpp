/*
 * Resizes an object's rectangle to the preferred size of its grid or text, on the axes that ask
 * for it.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Text.hpp"

namespace eng {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
  t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
  t.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::ApplyLayout() {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  glm::vec2 preferred;
  // A grid takes precedence over a text; with neither present the rectangle is left alone.
  if (auto* grid = gameObject().GetComponent<GridLayoutGroup>()) {
    preferred = grid->preferredSize();
  } else if (auto* text = gameObject().GetComponent<Text>()) {
    preferred = text->preferredSize();
  } else {
    return;
  }
  transform().MakeRect();
  // Axis 0 is the width and 1 the height; an unconstrained axis keeps its size.
  if (horizontalFit != FitMode::Unconstrained) transform().SetSizeWithCurrentAnchors(0, preferred.x);
  if (verticalFit != FitMode::Unconstrained) transform().SetSizeWithCurrentAnchors(1, preferred.y);
}

}  // namespace eng
