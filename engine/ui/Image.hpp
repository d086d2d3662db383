// Image: draws a sprite stretched over its rectangle, tinted by color; without a sprite it
// draws a plain rectangle of the colour. With preserveAspect the sprite keeps its aspect
// ratio inside the rectangle, placed by the pivot. overrideSprite (set by a button's sprite
// swap while pressed) is shown in place of sprite without changing it.
#pragma once

#include <memory>

#include "engine/assets/Sprite.hpp"
#include "engine/ui/Graphic.hpp"

namespace eng {

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> overrideSprite;  // not a scene field
  bool preserveAspect = false;

  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // Sizes the rectangle to the sprite's pixel size (in canvas units).
  void SetNativeSize();
  // The local rectangle the sprite is drawn in.
  Rect DrawRect() const;

  void Render(const RenderContext& ctx) override;

  static void Describe(TypeBuilder<Image>& t);
};

}  // namespace eng
