// UIZoomImage: zooms an image in steps inside its scroll view. The unzoomed image can't be
// dragged: the scroll view is switched off until the image is zoomed, and zooming back to the
// starting scale puts the image back where it was and switches the view off again.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"

namespace eng {
class ScrollRect;
}

namespace game {

class UIZoomImage : public eng::Component {
 public:
  glm::vec3 initialScale{1.0f};     // the local scale when created
  glm::vec3 initialPosition{0.0f};  // the anchored position when created (z = 0)
  float zoomSpeed = 1;              // scale change per unit of step
  float maxZoom = 2;                // the largest scale, as a multiple of initialScale

  // One step: positive enlarges, negative shrinks.
  void OnScroll(float plus);
  // Per axis: at least initialScale, then at most initialScale x maxZoom.
  glm::vec3 ClampDesiredScale(glm::vec3 desiredScale) const;

  static void Describe(eng::TypeBuilder<UIZoomImage>& t);

 protected:
  void Awake() override;

 private:
  eng::Ref<eng::ScrollRect> scroll;
};

}  // namespace game
