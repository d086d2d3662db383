#include "engine/render/DrawDevice.hpp"

#include <cmath>

namespace eng {

IntRect IntRect::FromRect(const Rect& r) {
  // Pixel X is inside when its centre X + 0.5 lies in [x, x + width).
  auto lo = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
  return {lo(r.x), lo(r.y), lo(r.x + r.width), lo(r.y + r.height)};
}

}  // namespace eng
