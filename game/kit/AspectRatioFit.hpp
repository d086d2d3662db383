// AspectRatioFit: when its scene starts, gives the aspect-ratio fitter on its object the main
// camera's aspect ratio (width / height), so a full-screen picture keeps the screen's shape.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class AspectRatioFit : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<AspectRatioFit>&) {}

 protected:
  void Start() override;
};

}  // namespace game
