// The browser build's fonts: stb_truetype, reading the copy of the game's font that the page
// puts in its file system.
#include "engine/web/StbFontRasterizer.hpp"

namespace eng {

std::unique_ptr<FontRasterizer> MakeFontRasterizer() {
  return std::make_unique<StbFontRasterizer>("/content/fonts/Quicksand-Bold.ttf");
}

}  // namespace eng
