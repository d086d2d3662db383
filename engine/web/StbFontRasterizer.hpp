// StbFontRasterizer: the browser's fonts, read and drawn by stb_truetype, with ligatures and
// kerning from the font's own tables (OpenTypeShaper). It reproduces what the desktop's SDL_ttf
// shows: FreeType's fixed-point metrics and glyph boxes, HarfBuzz's advances, SDL_ttf's line
// pictures and its synthetic bold and italic. The one thing it leaves out is hinting: SDL_ttf's
// light hinting moves edges up or down by under a pixel, so edges differ by a little coverage.
// The font file is read once, on the first Open, and shared by every size.
// stb_truetype trusts the font it reads: give it the game's own font file only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/FontRasterizer.hpp"

namespace eng {

class StbFontRasterizer : public FontRasterizer {
 public:
  explicit StbFontRasterizer(std::string fontPath);
  ~StbFontRasterizer() override;

  const std::string& fontPath() const override { return fontPath_; }
  // Nothing to start: the library is a header.
  bool Start(std::string&) override { return true; }
  std::unique_ptr<FontFace> Open(int pixels, bool bold, bool italic, std::string& error) override;

  struct FontFile;

 private:
  std::string fontPath_;
  std::shared_ptr<const FontFile> file_;  // once read
};

}  // namespace eng
