// CanvasScaler: decides the scale factor of the canvas on its object.
//   ConstantPixelSize:   scaleFactor as given.
//   ScaleWithScreenSize: the screen compared with referenceResolution; with the
//     MatchWidthOrHeight mode the factor is 2^lerp(log2(w / refW), log2(h / refH), match),
//     so match 0 fits the width, 1 fits the height; Expand takes the smaller of the two
//     ratios, Shrink the larger.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.hpp"

namespace eng {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;

  float ScaleFactorFor(glm::vec2 screen) const;

  static void Describe(TypeBuilder<CanvasScaler>& t);
};

}  // namespace eng
