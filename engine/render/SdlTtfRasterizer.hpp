// SdlTtfRasterizer: the desktop's fonts, through SDL2_ttf (FreeType, with HarfBuzz for ligatures
// and kerning). The game hints them lightly: edges snap to whole pixels, vertically only. SDL_ttf
// is started once per process and never stopped; a face opened here closes its font only while
// the library is still running.
#pragma once

#include <string>
#include <utility>

#include "engine/render/FontRasterizer.hpp"

namespace eng {

class SdlTtfRasterizer : public FontRasterizer {
 public:
  // Where the desktop finds the game's font (the fonts-quicksand package).
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

  enum class Hinting { Light, None };

  explicit SdlTtfRasterizer(std::string fontPath = kFontPath, Hinting hinting = Hinting::Light)
      : fontPath_(std::move(fontPath)), hinting_(hinting) {}

  const std::string& fontPath() const override { return fontPath_; }
  bool Start(std::string& error) override;
  std::unique_ptr<FontFace> Open(int pixels, bool bold, bool italic, std::string& error) override;

 private:
  std::string fontPath_;
  Hinting hinting_;
};

}  // namespace eng
