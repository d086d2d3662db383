#include "game/kit/UIZoomImage.hpp"

#include <algorithm>

#include "engine/core/FieldTraits.hpp"

namespace game {

void UIZoomImage::Describe(eng::TypeBuilder<UIZoomImage>& t) {
  t.Field("zoomSpeed", &UIZoomImage::zoomSpeed);
  t.Field("maxZoom", &UIZoomImage::maxZoom);
  t.Operation("OnScroll", &UIZoomImage::OnScroll);
}

void UIZoomImage::Awake() {
  initialScale = transform().localScale();
  const glm::vec2 p = transform().anchoredPosition();
  initialPosition = {p.x, p.y, 0.0f};
  scroll = gameObject().GetComponentInParent<eng::ScrollRect>();
  if (eng::ScrollRect* s = scroll.get()) s->SetEnabled(false);
}

glm::vec3 UIZoomImage::ClampDesiredScale(glm::vec3 desired) const {
  for (int a = 0; a < 3; ++a) {
    desired[a] = std::max(desired[a], initialScale[a]);
    desired[a] = std::min(desired[a], initialScale[a] * maxZoom);
  }
  return desired;
}

void UIZoomImage::ResetZoom() {
  transform().SetLocalScale(initialScale);
  OnScroll(0);
}

void UIZoomImage::OnScroll(float plus) {
  const glm::vec3 desired = transform().localScale() + glm::vec3(zoomSpeed * plus);
  const glm::vec3 scale = ClampDesiredScale(desired);
  transform().SetLocalScale(scale);
  const glm::vec3 d = scale - initialScale;
  const bool unzoomed = glm::dot(d, d) < 1e-10f;
  if (unzoomed) transform().SetAnchoredPosition({initialPosition.x, initialPosition.y});
  if (eng::ScrollRect* s = scroll.get()) s->SetEnabled(!unzoomed);
}

}  // namespace game
