// Sprite: a rectangle of a texture with a pivot, as drawn by image widgets and sprite renderers.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/core/Transform.hpp"

namespace eng {

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // A sprite showing `rect` (pixels, x and y from the picture's lower-left corner) of `texture`
  // (of its whole picture when the texture is cropped).
  // The rectangle is clipped to the texture (with a warning if it had to be). The pivot is
  // normalised within the rectangle: (0, 0) lower left, (0.5, 0.5) centre. Returns nullptr
  // (with a warning) for a missing texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                        glm::vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit);
  // A sprite of the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, glm::vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  glm::vec2 pivot() const { return pivot_; }
  // The pivot in pixels from the rectangle's lower-left corner.
  glm::vec2 pivotPixels() const { return pivot_ * rect_.size(); }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The sprite's extent in world units around its pivot (the pivot is at the origin).
  Rect bounds() const;

  std::string name;

 private:
  Sprite(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit);

  std::shared_ptr<Texture> texture_;
  Rect rect_;
  glm::vec2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace eng
