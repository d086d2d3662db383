// FontRasterizer: the font work under TextRenderer. It opens the game's font file at a pixel size
// and style, measures a line of UTF-8 text and draws it as 8-bit coverage. Each backend has its
// own: SDL_ttf on the desktop (SdlTtfRasterizer), stb_truetype in the browser
// (StbFontRasterizer), each with its backend's font path; MakeFontRasterizer is defined once per
// backend, so the build picks one. The two give the same metrics and, apart from the desktop's
// light vertical hinting, the same pictures.
// Metrics follow SDL_ttf's: an em is `pixels` tall, ascent and line skip are rounded up to whole
// pixels. Bold and italic are synthetic, and only for a face that lacks them (the game's font is
// bold already): bold widens each glyph by pixels / 10, italic slants it by 12 degrees.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// The coverage of one line of text, row by row: 0 is none, 255 full.
struct LineCoverage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // width * height

  bool empty() const { return width <= 0 || height <= 0; }
  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// One font at one pixel size and style.
class FontFace {
 public:
  virtual ~FontFace() = default;

  // Pixels from the top of a line to its baseline.
  virtual int ascent() const = 0;
  // Pixels from one baseline to the next.
  virtual int lineSkip() const = 0;
  // Width of the line's picture: the pen's travel (advances and kerning), widened by any ink
  // that reaches past its start or end.
  virtual int Measure(const std::string& utf8) = 0;
  // The line's picture, `Measure` pixels wide and at least a line tall. The pen starts at the
  // left edge and the line's top is the top row, unless ink reaches past them: the picture
  // then starts that much further left or higher. Empty when the text has no width.
  virtual LineCoverage Render(const std::string& utf8) = 0;
};

class FontRasterizer {
 public:
  virtual ~FontRasterizer() = default;

  // The font file this rasteriser opens.
  virtual const std::string& fontPath() const = 0;
  // Starts the font library. False, with the reason in `error`, when it cannot.
  virtual bool Start(std::string& error) = 0;
  // The font at `pixels` per em; none, with the reason in `error`, when the file cannot be read.
  virtual std::unique_ptr<FontFace> Open(int pixels, bool bold, bool italic, std::string& error) = 0;
};

// The backend's rasteriser, for the backend's copy of the game's font (Quicksand Bold).
std::unique_ptr<FontRasterizer> MakeFontRasterizer();

}  // namespace eng
