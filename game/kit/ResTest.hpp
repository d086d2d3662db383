// ResTest: when its scene starts, picks the canvas scaler's match from the shape of its own
// rectangle: height (1) when width / height is 0.5 or more, width (0) for anything taller.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class ResTest : public eng::Component {
 public:
  // The match for a rectangle of that width / height.
  static float MatchFor(float ratio) { return ratio >= 0.5f ? 1.0f : 0.0f; }

  static void Describe(eng::TypeBuilder<ResTest>&) {}

 protected:
  void Start() override;
};

}  // namespace game
