#include "engine/render/Letterbox.hpp"

#include <algorithm>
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

glm::vec2 DrawableToScreen(const Viewport& vp, glm::vec2 drawable) {
  return {drawable.x - float(vp.x), float(vp.height) - (drawable.y - float(vp.y))};
}

}  // namespace eng
