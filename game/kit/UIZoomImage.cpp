/*
 * Zooms an image in steps between its starting scale and a multiple of it. Awake records the
 * starting scale and position, which OnScroll later uses as limits and as the place to return to.
 * Each step also decides whether the parent scroll view may drag the image.
 */
#include "game/kit/UIZoomImage.hpp"

#include <algorithm>

#include "engine/ui/ScrollRect.hpp"

namespace game {

void UIZoomImage::Describe(eng::TypeBuilder<UIZoomImage>& t) {
  t.Field("zoomSpeed", &UIZoomImage::zoomSpeed);
  t.Field("maxZoom", &UIZoomImage::maxZoom);
  t.Operation("OnScroll", &UIZoomImage::OnScroll);
}

void UIZoomImage::Awake() {
  initialScale = transform().localScale();
  initialPosition = glm::vec3(transform().anchoredPosition(), 0.0f);
  scroll = gameObject().GetComponentInParent<eng::ScrollRect>();
  if (scroll) scroll->SetEnabled(false);
}

// With a starting scale of 1 and maxZoom 2, a wish of 2.5 becomes 2 and one of 0.4 becomes 1.
glm::vec3 UIZoomImage::ClampDesiredScale(glm::vec3 desiredScale) const {
  for (int i = 0; i < 3; ++i) {
    desiredScale[i] = std::max(desiredScale[i], initialScale[i]);
    desiredScale[i] = std::min(desiredScale[i], initialScale[i] * maxZoom);
  }
  return desiredScale;
}

void UIZoomImage::OnScroll(float plus) {
  const glm::vec3 desired = transform().localScale() + glm::vec3(zoomSpeed * plus);
  const glm::vec3 scale = ClampDesiredScale(desired);
  transform().SetLocalScale(scale);
  const glm::vec3 d = scale - initialScale;
  // Compares the squared distance with a small tolerance, so a rounding error in the scale still
  // counts as unzoomed.
  const bool unzoomed = glm::dot(d, d) < 1e-10f;
  if (unzoomed) transform().SetAnchoredPosition(glm::vec2(initialPosition));
  if (scroll) scroll->SetEnabled(!unzoomed);
}

}  // namespace game
