/*
 * Works out which pixels a quad reads and which it may touch on screen. StoredSource gives the
 * first for textures whose pixels are cropped to a block; QuadReach gives the second from the full
 * picture size, and QuadMayDraw narrows that by clip, frame and alpha.
 */
#include "engine/render/DrawDevice.hpp"

#include <cmath>

namespace eng {

IntRect IntRect::FromRect(const Rect& r) {
  // Pixel X is inside when its centre X + 0.5 lies in [x, x + width).
  auto lo = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
  // For x = 0.5 and width 2 the bounds are 0 and 2: the centres 0.5 and 1.5 are inside, 2.5 is
  // not. Rectangles that share an edge therefore never share a pixel.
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
  // The mapping starts at the source's lower-left corner, so cutting pixels off there needs a
  // shift. If the wanted part starts at 10 and the stored one at 14, it is 4 source pixels,
  // multiplied on the right so that toScreen scales and turns it too.
  if (reached.x0 != wanted.x0 || reached.y0 != wanted.y0)
    toScreen =
        toScreen * glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0),
                             glm::vec3(float(reached.x0 - wanted.x0), float(reached.y0 - wanted.y0), 1));
  return true;
}

namespace {

constexpr float kFar = 1e7f;  // screen coordinates are clamped to this before rounding

}  // namespace

IntRect QuadReach(const Quad& q) {
  float w = q.source.width, h = q.source.height;
  if (q.texture) {
    // As StoredSource rounds the source rectangle, within the whole picture.
    const IntRect wanted =
        IntRect{static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
                static_cast<int>(std::lround(q.source.x + q.source.width)),
                static_cast<int>(std::lround(q.source.y + q.source.height))};
    const IntRect inPicture = wanted.Intersect({0, 0, q.texture->fullWidth(), q.texture->fullHeight()});
    if (inPicture.empty()) return {};
    w = float(wanted.x1 - wanted.x0), h = float(wanted.y1 - wanted.y0);
  }
  glm::vec2 lo(kFar), hi(-kFar);
  // All four corners count, since a turned or mirrored quad can have its extremes at any of them.
  for (glm::vec2 c : {glm::vec2(0, 0), glm::vec2(w, 0), glm::vec2(0, h), glm::vec2(w, h)}) {
    const glm::vec2 p(q.toScreen * glm::vec3(c, 1.0f));
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};  // nothing sensible is drawn
    lo = glm::min(lo, p), hi = glm::max(hi, p);
  }
  // Converting a float beyond the range of int is undefined, so huge coordinates are limited
  // before FromRect.
  lo = glm::clamp(lo, -kFar, kFar), hi = glm::clamp(hi, -kFar, kFar);
  const IntRect b = IntRect::FromRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
  return {b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1};
}

bool QuadMayDraw(const Quad& q, int width, int height) {
  if (q.tint.a <= 0.0f) return false;
  IntRect area = QuadReach(q).Intersect({0, 0, width, height});
  if (q.clip) area = area.Intersect(*q.clip);
  return !area.empty();
}

}  // namespace eng
