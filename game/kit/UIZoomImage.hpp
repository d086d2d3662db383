// UIZoomImage: zooms an image inside its scroll view in steps (OnScroll, bound to the zoom
// controls with a signed step). The scale stays between the scale the image was created with
// and `maxZoom` times it; while unzoomed the image is at its first place and cannot be dragged.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace game {

class UIZoomImage : public eng::Component {
 public:
  glm::vec3 initialScale{1.0f};
  glm::vec3 initialPosition{0.0f};  // anchored position when created, z = 0
  float zoomSpeed = 1.0f;           // scale change per unit of step
  float maxZoom = 2.0f;             // largest scale as a multiple of initialScale
  eng::Ref<eng::ScrollRect> scroll;

  // One zoom step: positive enlarges, negative shrinks.
  void OnScroll(float plus);
  // Back to the unzoomed scale and place.
  void ResetZoom();
  // Per axis: at least initialScale, then at most initialScale * maxZoom.
  glm::vec3 ClampDesiredScale(glm::vec3 desiredScale) const;

  static void Describe(eng::TypeBuilder<UIZoomImage>& t);

 protected:
  void Awake() override;  // remembers scale and place, finds and locks the scroll view
};

}  // namespace game
