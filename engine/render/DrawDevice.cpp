#include "engine/render/DrawDevice.hpp"

#include <cmath>

namespace eng {

IntRect IntRect::FromRect(const Rect& r) {
  // Pixel X is inside when its centre X + 0.5 lies in [x, x + width).
  auto lo = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
  return {lo(r.x), lo(r.y), lo(r.x + r.width), lo(r.y + r.height)};
}

bool StoredSource(const Quad& q, const Texture& t, IntRect& src, glm::mat3& toScreen) {
  const IntRect wanted =
      IntRect{static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
              static_cast<int>(std::lround(q.source.x + q.source.width)),
              static_cast<int>(std::lround(q.source.y + q.source.height))}
          .Intersect({0, 0, t.fullWidth(), t.fullHeight()});
  const IntRect stored{t.offsetX(), t.offsetY(), t.offsetX() + t.width(), t.offsetY() + t.height()};
  const IntRect reached = wanted.Intersect(stored);
  if (wanted.empty() || reached.empty()) return false;
  src = {reached.x0 - t.offsetX(), reached.y0 - t.offsetY(), reached.x1 - t.offsetX(),
         reached.y1 - t.offsetY()};
  toScreen = q.toScreen;
  if (reached.x0 != wanted.x0 || reached.y0 != wanted.y0)
    toScreen =
        toScreen * glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0),
                             glm::vec3(float(reached.x0 - wanted.x0), float(reached.y0 - wanted.y0), 1));
  return true;
}

}  // namespace eng
