/*
 * Opens fonts through SDL_ttf and turns a line of text into one coverage byte per pixel. The
 * library must be running, which Start sees to, before Open is called. Each face then owns one
 * font, with size, style and hinting set at opening, and measures and renders with it.
 */
#include "engine/render/SdlTtfRasterizer.hpp"

#include <SDL_ttf.h>

namespace eng {

namespace {

class SdlTtfFace : public FontFace {
 public:
  explicit SdlTtfFace(TTF_Font* font) : font_(font) {}
  ~SdlTtfFace() override {
    // Fonts belong to the font library; if someone shut it down already they are gone with it.
    if (TTF_WasInit()) TTF_CloseFont(font_);
  }
  // A copy would close the same font a second time.
  SdlTtfFace(const SdlTtfFace&) = delete;
  SdlTtfFace& operator=(const SdlTtfFace&) = delete;

  int ascent() const override { return TTF_FontAscent(font_); }
  int lineSkip() const override { return TTF_FontLineSkip(font_); }

  int Measure(const std::string& utf8) override {
    int w = 0, h = 0;
    TTF_SizeUTF8(font_, utf8.c_str(), &w, &h);
    return w;
  }

  // Returns an untouched LineCoverage when rendering or conversion fails.
  LineCoverage Render(const std::string& utf8) override {
    LineCoverage out;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return out;
    // The loop below needs 32-bit words with alpha in the top byte, so any other format is
    // converted first.
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
      out.width = argb->w;
      out.height = argb->h;
      out.pixels.resize(static_cast<size_t>(out.width) * out.height);
      for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch in bytes, because a surface row may be padded beyond its
        // width.
        const auto* src =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        uint8_t* dst = out.pixels.data() + static_cast<size_t>(y) * out.width;
        for (int x = 0; x < argb->w; ++x) dst[x] = static_cast<uint8_t>(src[x] >> 24);  // white: alpha is all
      }
      // Without a conversion both pointers name one surface, which must be freed only once.
      if (argb != s) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(s);
    return out;
  }

 private:
  TTF_Font* font_;
};

}  // namespace

bool SdlTtfRasterizer::Start(std::string& error) {
  // An already running library counts as success and is not initialised again.
  if (TTF_WasInit() || TTF_Init() == 0) return true;
  error = TTF_GetError();
  return false;
}

std::unique_ptr<FontFace> SdlTtfRasterizer::Open(int pixels, bool bold, bool italic, std::string& error) {
  TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixels);
  if (!f) {
    error = TTF_GetError();
    return nullptr;
  }
  // Bold and italic are styles SDL_ttf applies to the one font file; no other file is opened for
  // them.
  TTF_SetFontStyle(f, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  TTF_SetFontHinting(f, hinting_ == Hinting::Light ? TTF_HINTING_LIGHT : TTF_HINTING_NONE);
  return std::make_unique<SdlTtfFace>(f);
}

std::unique_ptr<FontRasterizer> MakeFontRasterizer() {
  return std::make_unique<SdlTtfRasterizer>();
}

}  // namespace eng
