// ImageTrimmer: cuts the fully transparent border off a picture (a pixel is visible when its
// alpha is above 0). Its one entry point in the game is the development command "test trim",
// which trims the sprite of `image` and shows the trimmed sprite in its place. Coordinates are the
// texture's own: x from the left, y from the bottom row.
#pragma once

#include <memory>

#include "engine/assets/Texture.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace eng {
class Image;
}

namespace game {

class ImageTrimmer : public eng::Component {
 public:
  eng::Ref<eng::Image> image;

  // Trims the sprite of `image` and gives `image` a sprite of the whole trimmed texture, pivot (0, 0).
  void TestTrim();

  // A new texture with the visible rectangle of `t`; `t` is left unchanged. A picture without any
  // visible pixel comes back whole.
  static std::shared_ptr<eng::Texture> Trim(const eng::Texture& t);
  // The smallest rectangle holding every visible pixel, or the whole picture when none is visible.
  static eng::Rect GetRectWithoutTraspenet(const eng::Texture& t);
  static bool AllPixelsAreTransperentInACollumn(const eng::Texture& t, int x);
  static bool AllPixelsAreTransperentInARow(const eng::Texture& t, int y);

  static void Describe(eng::TypeBuilder<ImageTrimmer>& t);
};

}  // namespace game
