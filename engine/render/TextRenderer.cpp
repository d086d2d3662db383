/*
 * Lays out text as lines of measured pieces and paints them into a texture cut to the text's size,
 * with an offset that places it in the request's box. Render looks in the cache first and calls
 * Draw on a miss; Draw and Measure both rely on LayoutText, so measured and drawn sizes agree.
 * Fonts are opened on demand and kept until the renderer is destroyed. Images pushed out of the
 * cache wait in evicted_ until FrameDrawn clears them.
 */
#include "engine/render/TextRenderer.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.hpp"

namespace eng {

namespace {

constexpr size_t kCacheLimit = 256;

struct Piece {
  std::string text;
  // Points into Layout::runs, so that vector must not be changed or copied away while pieces are
  // in use. Moving the Layout is fine, since a moved vector keeps its elements where they are.
  const TextStyle* style;
  TTF_Font* font;
  int x = 0, width = 0;
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;  // without trailing spaces
  int ascent = 0, height = 0;
};

// At least 1, so a tiny or zero size still asks for a usable font.
int ToPixels(float size, float scale) {
  return std::max(1, static_cast<int>(std::lround(size * scale)));
}

// Relies on the enum's order, three columns per row: UpperRight is 2, 2 % 3 = 2, giving 1.0;
// MiddleCenter is 4, giving 0.5.
float AlignX(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
float AlignYFromTop(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

// Holds every request field, as each can change the picture or its offset. A field added to
// TextRequest must be added here too, or requests differing in it would share one image.
std::string CacheKey(const TextRequest& r) {
  std::ostringstream k;
  k << r.text << '\x1f' << r.style.bold << r.style.italic << ' ' << r.style.color.r << ' ' << r.style.color.g
    << ' ' << r.style.color.b << ' ' << r.style.color.a << ' ' << r.style.size << ' ' << r.pixelScale << ' '
    << r.box.x << ' ' << r.box.y << ' ' << static_cast<int>(r.alignment) << r.richText << r.wrap << r.truncate
    << ' ' << r.lineSpacing;
  return k.str();
}

}  // namespace

struct TextRenderer::Layout {
  std::vector<TextRun> runs;  // pieces point into these styles
  std::vector<Line> lines;
  int width = 0, height = 0;
};

namespace {
// Lets FrameDrawn do its work without creating the renderer, and so starting the font library, in
// a program that draws no text.
TextRenderer* sharedInstance = nullptr;  // once Shared() has made it
}  // namespace

TextRenderer& TextRenderer::Shared() {
  static TextRenderer instance;
  sharedInstance = &instance;
  return instance;
}

void TextRenderer::FrameDrawn() {
  if (sharedInstance) sharedInstance->evicted_.clear();
}

TextRenderer::TextRenderer() {
  // TTF_Init is skipped when the library is already running; it returns 0 on success.
  if (TTF_WasInit() || TTF_Init() == 0) {
    initialised_ = true;
  } else {
    Log::Warning(std::string("Text: the font library did not start: ") + TTF_GetError());
  }
}

TextRenderer::~TextRenderer() {
  // Fonts belong to the font library; if someone shut it down already they are gone with it.
  if (!TTF_WasInit()) return;
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(static_cast<TTF_Font*>(f));
}

void* TextRenderer::Font(int pixels, bool bold, bool italic) {
  if (!initialised_) return nullptr;
  // The two low bits hold the style, so sizes never collide: 16 pixels bold italic is 64 + 1 + 2 =
  // 67. Styles need separate handles because the style is set on the font itself.
  const int key = pixels * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(kFontPath, pixels);
  if (!f) {
    if (!warned_)
      Log::Warning(std::string("Text: cannot open the font ") + kFontPath + ": " + TTF_GetError());
    warned_ = true;
  } else {
    TTF_SetFontStyle(f, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  }
  // A failure is stored as null too, so the same size is not opened again on every call.
  fonts_[key] = f;
  return f;
}

bool TextRenderer::available() {
  return Font(16, false, false) != nullptr;
}

TextRenderer::Layout TextRenderer::LayoutText(const TextRequest& req) {
  Layout L;
  L.runs = ParseRichText(req.text, req.style, req.richText);
  const float ps = req.pixelScale > 0 ? req.pixelScale : 1.0f;
  const int boxW = req.box.x > 0 ? static_cast<int>(std::floor(req.box.x * ps + 0.5f)) : 0;
  const int boxH = req.box.y > 0 ? static_cast<int>(std::floor(req.box.y * ps + 0.5f)) : 0;
  TTF_Font* baseFont =
      static_cast<TTF_Font*>(Font(ToPixels(req.style.size, ps), req.style.bold, req.style.italic));
  if (!baseFont) return L;

  auto measure = [](TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
  };
  Line line;
  int penX = 0;
  // Pieces gathered since the last space or newline. They may come from several runs, so a word
  // whose style changes midway still wraps as a whole.
  std::vector<Piece> word;
  int wordW = 0;
  auto endLine = [&] {
    L.lines.push_back(std::move(line));
    line = Line{};
    penX = 0;
  };
  auto placeWord = [&] {
    if (word.empty()) return;
    // With penX 90, a word of 30 and a box of 100, the word starts a new line. A word wider than
    // the box stays whole and overflows, as an empty line never breaks.
    if (req.wrap && boxW > 0 && !line.pieces.empty() && penX + wordW > boxW) endLine();
    for (auto& p : word) {
      p.x = penX;
      penX += p.width;
      line.pieces.push_back(std::move(p));
    }
    // Set only when a word is placed; spaces move penX alone, which keeps trailing ones out of the
    // width used for alignment.
    line.width = penX;
    word.clear();
    wordW = 0;
  };

  for (const TextRun& run : L.runs) {
    TTF_Font* f =
        static_cast<TTF_Font*>(Font(ToPixels(run.style.size, ps), run.style.bold, run.style.italic));
    if (!f) continue;
    size_t i = 0;
    const std::string& s = run.text;
    while (i < s.size()) {
      if (s[i] == '\n') {
        placeWord();
        endLine();
        ++i;
        continue;
      }
      const bool space = s[i] == ' ';
      size_t j = i;
      while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
      Piece p{s.substr(i, j - i), &run.style, f};
      p.width = measure(f, p.text);
      if (space) {
        placeWord();
        // When wrapping, spaces that would open a line after a newline are dropped; the first line
        // keeps its indent.
        if (!line.pieces.empty() || L.lines.empty() || !req.wrap) {
          p.x = penX;
          penX += p.width;
          line.pieces.push_back(std::move(p));
        }
      } else {
        wordW += p.width;
        word.push_back(std::move(p));
      }
      i = j;
    }
  }
  placeWord();
  // Runs even with nothing pending, so empty text still measures one line high and a final newline
  // adds an empty line.
  endLine();

  for (Line& ln : L.lines) {
    int ascent = TTF_FontAscent(baseFont), skip = TTF_FontLineSkip(baseFont);
    bool any = false;
    for (auto& p : ln.pieces) {
      // The base font's metrics count only for lines without pieces; the first piece resets them,
      // so a line of small text is not held to the base height.
      if (!any) ascent = skip = 0;
      any = true;
      ascent = std::max(ascent, TTF_FontAscent(p.font));
      skip = std::max(skip, TTF_FontLineSkip(p.font));
    }
    ln.ascent = ascent;
    ln.height = std::max(1, static_cast<int>(std::lround(float(skip) * req.lineSpacing)));
  }
  // Vertical truncation keeps the lines that fit (at least the first).
  if (req.truncate && boxH > 0) {
    int total = 0;
    size_t keep = 0;
    for (; keep < L.lines.size(); ++keep) {
      // With lines of 30 and a box of 70, two are kept, since a third would reach 90.
      if (keep > 0 && total + L.lines[keep].height > boxH) break;
      total += L.lines[keep].height;
    }
    L.lines.resize(keep);
  }
  for (auto& ln : L.lines) {
    L.width = std::max(L.width, ln.width);
    L.height += ln.height;
  }
  return L;
}

glm::vec2 TextRenderer::Measure(const TextRequest& req) {
  Layout L = LayoutText(req);
  const float ps = req.pixelScale > 0 ? req.pixelScale : 1.0f;
  return glm::vec2(float(L.width), float(L.height)) / ps;
}

TextImage TextRenderer::Render(const TextRequest& req) {
  const std::string key = CacheKey(req);
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    it->second.lastUse = ++useCounter_;
    return it->second.image;
  }
  TextImage img = Draw(req);
  if (cache_.size() >= kCacheLimit) {
    // The counter rises on every use, so the smallest lastUse is the entry left unused longest.
    // Evicting before the insert holds the cache at kCacheLimit.
    auto oldest = std::min_element(cache_.begin(), cache_.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    evicted_.push_back(std::move(oldest->second.image));  // a recorded frame may still draw it
    cache_.erase(oldest);
  }
  cache_[key] = {img, ++useCounter_};
  return img;
}

TextImage TextRenderer::Draw(const TextRequest& req) {
  TextImage out;
  if (req.text.empty()) return out;
  Layout L = LayoutText(req);
  if (L.width <= 0 || L.height <= 0) return out;
  const float ps = req.pixelScale > 0 ? req.pixelScale : 1.0f;
  auto tex = std::make_shared<Texture>(L.width, L.height);
  tex->name = "text";
  const float ax = AlignX(req.alignment);
  int top = 0;
  for (const Line& ln : L.lines) {
    const int lineX = static_cast<int>(std::lround(float(L.width - ln.width) * ax));
    for (const Piece& p : ln.pieces) {
      if (p.text.find_first_not_of(' ') == std::string::npos) continue;
      // Drawn in white because only the alpha is read, as glyph coverage; the style's colour is
      // blended in below.
      SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) continue;
      SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                              ? s
                              : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      if (argb) {
        const Color32 c = p.style->color.To32();
        // Puts pieces of different sizes on one baseline: in a line of ascent 30, a font of ascent
        // 20 starts 10 rows lower.
        const int ox = lineX + p.x, oy = top + ln.ascent - TTF_FontAscent(p.font);
        for (int y = 0; y < argb->h; ++y) {
          const int row = oy + y;
          // Glyphs can reach beyond their measured width or the line's height, so rows and columns
          // outside the texture are skipped.
          if (row < 0 || row >= L.height) continue;
          const auto* src =
              reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
          Color32* dst = tex->Row(row);
          for (int x = 0; x < argb->w; ++x) {
            const int col = ox + x;
            const uint32_t cov = src[x] >> 24;
            if (col < 0 || col >= L.width || cov == 0) continue;
            // Straight-alpha "over" of the glyph colour onto what is there (overlapping italics).
            const uint32_t a = cov * c.a / 255;
            Color32& d = dst[col];
            const uint32_t outA = a + d.a * (255 - a) / 255;
            // Faint coverage can round to zero on an empty pixel, and mix divides by outA.
            if (outA == 0) continue;
            auto mix = [&](uint8_t sc, uint8_t dc) {
              return static_cast<uint8_t>((sc * a + dc * d.a * (255 - a) / 255) / outA);
            };
            d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(outA)};
          }
        }
        if (argb != s) SDL_FreeSurface(argb);
      }
      SDL_FreeSurface(s);
    }
    top += ln.height;
  }
  tex->Apply();
  out.texture = tex;
  out.size = glm::vec2(float(L.width), float(L.height)) / ps;
  // Negative when the text is wider than the box. With a box of 0, centred text extends equally to
  // both sides of the box's origin.
  out.offset.x = (req.box.x - out.size.x) * ax;
  // Offsets are measured from the bottom, hence the inversion: upper anchors give box.y - size.y,
  // lower ones 0.
  out.offset.y = (req.box.y - out.size.y) * (1.0f - AlignYFromTop(req.alignment));
  return out;
}

}  // namespace eng
