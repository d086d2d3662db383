// MissMark: the mark of a tap that found nothing, a cross at the tap point on the picture
// tapped, fading out (a shape, so a miss never reads by its colour alone). Made by
// FindDiffOnImageClick; it removes itself when faded.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class MissMark : public eng::Component {
 public:
  static constexpr float kSeconds = 0.9f;  // shown, then faded, in this time
  static constexpr float kSize = 110.0f;   // canvas units

  // A cross on `picture` at the screen point `screen` (unscaled by the picture's zoom).
  static MissMark* Place(eng::GameObject& picture, glm::vec2 screen);

  static void Describe(eng::TypeBuilder<MissMark>&) {}

 protected:
  void Update() override;

 private:
  double start_ = -1;
};

}  // namespace game
