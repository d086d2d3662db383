#include "engine/render/Letterbox.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

Viewport FitViewport(int drawableW, int drawableH, int aspectW, int aspectH) {
  drawableW = std::max(drawableW, 1);
  drawableH = std::max(drawableH, 1);
  if (aspectW <= 0 || aspectH <= 0) return {0, 0, drawableW, drawableH};
  // Compare drawableW / drawableH with aspectW / aspectH in integers to avoid rounding drift.
  int w = drawableW, h = drawableH;
  if (int64_t(drawableW) * aspectH > int64_t(drawableH) * aspectW) {
    w = int((int64_t(drawableH) * aspectW + aspectH / 2) / aspectH);  // too wide: bars left and right
  } else {
    h = int((int64_t(drawableW) * aspectH + aspectW / 2) / aspectW);  // too tall: bars top and bottom
  }
  w = std::clamp(w, 1, drawableW);
  h = std::clamp(h, 1, drawableH);
  return {(drawableW - w) / 2, (drawableH - h) / 2, w, h};
}

Viewport FitScreen(int drawableW, int drawableH, const std::optional<ScreenFill>& fill) {
  if (!fill || drawableW <= drawableH) return FitViewport(drawableW, drawableH);
  // Aspects as whole-number ratios for FitViewport, in ten-thousandths.
  constexpr int kOne = 10000;
  auto ratio = [](float aspect) { return int(std::lround(std::clamp(double(aspect), 1e-4, 1e4) * kOne)); };
  const double window = double(drawableW) / double(drawableH);
  const bool hasMax = fill->maxAspect > 0.0f;  // false for NaN too
  const bool hasMin = fill->minAspect > 0.0f;
  if (hasMax && window > double(fill->maxAspect))
    return FitViewport(drawableW, drawableH, ratio(fill->maxAspect), kOne);
  if (hasMin && window < double(fill->minAspect))
    return FitViewport(drawableW, drawableH, ratio(fill->minAspect), kOne);
  return FitViewport(drawableW, drawableH, 0, 0);
}

glm::vec2 DrawableToScreen(const Viewport& vp, glm::vec2 drawable) {
  return {drawable.x - float(vp.x), float(vp.height) - (drawable.y - float(vp.y))};
}

}  // namespace eng
