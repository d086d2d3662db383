/*
 * Builds sprites over a shared texture and works out their size in world units. The whole-texture
 * form of Create hands over to the rectangle form, which checks the input before it reaches the
 * constructor. A sprite made this way therefore has a texture, a clipped rectangle and a positive,
 * finite scale, and bounds() relies on that scale when it divides.
 */
#include "engine/assets/Sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"

namespace eng {

namespace {

// Sprites count in the pixels of the whole picture (also of a cropped texture).
Rect ClipToTexture(Rect r, const Texture& t) {
  const float x0 = std::clamp(r.x, 0.0f, static_cast<float>(t.fullWidth()));
  const float y0 = std::clamp(r.y, 0.0f, static_cast<float>(t.fullHeight()));
  // The lower bound is x0, so the width can't turn negative. On a 100 wide texture, x = -10 with
  // width 50 gives x0 = 0, x1 = 40 and width 40.
  const float x1 = std::clamp(r.x + r.width, x0, static_cast<float>(t.fullWidth()));
  const float y1 = std::clamp(r.y + r.height, y0, static_cast<float>(t.fullHeight()));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit)
    : name(texture->name),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) {
    Log::Warning("Sprite.Create: no texture");
    return nullptr;
  }
  const Rect clipped = ClipToTexture(rect, *texture);
  if (clipped.x != rect.x || clipped.y != rect.y || clipped.width != rect.width ||
      clipped.height != rect.height) {
    Log::Warning("Sprite.Create: rectangle outside the texture " + texture->name + ", clipped");
  }
  // The negated test also catches NaN, which fails every comparison.
  if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = kDefaultPixelsPerUnit;
  return std::shared_ptr<Sprite>(new Sprite(std::move(texture), clipped, pivot, pixelsPerUnit));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, glm::vec2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) return Create(nullptr, Rect{}, pivot, pixelsPerUnit);
  // Measured before the texture pointer is moved away; the full size is known without decoding any
  // pixels.
  const Rect whole{0, 0, static_cast<float>(texture->fullWidth()), static_cast<float>(texture->fullHeight())};
  return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

Rect Sprite::bounds() const {
  const glm::vec2 size = rect_.size() / pixelsPerUnit_;
  // A 200x100 rectangle at 100 pixels per unit with a centred pivot gives size (2, 1) and origin
  // (-1, -0.5).
  const glm::vec2 origin = -pivot_ * size;
  return {origin.x, origin.y, size.x, size.y};
}

}  // namespace eng
