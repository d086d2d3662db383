/*
 * Turns a text request into a texture, or only into its size. LayoutText splits the text into
 * styled pieces and sets them on lines in whole pixels. Measure stops there, while Draw blends
 * each piece's glyph coverage into a texture and Render keeps the results by request. Fonts are
 * opened on first use and shared by all requests. Pictures pushed out of the cache wait in a list
 * until FrameDrawn clears it.
 */
#include "engine/render/TextRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.hpp"

namespace eng {

namespace {

constexpr size_t kCacheLimit = 256;

// A stretch of spaces or of other characters in one style. `x` counts pixels from the start of its
// line, and `style` points into the runs of the Layout that holds it.
struct Piece {
  std::string text;
  const TextStyle* style;
  FontFace* font;
  int x = 0, width = 0;
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;  // without trailing spaces
  int ascent = 0, height = 0;
};

int ToPixels(float size, float scale) {
  return std::max(1, static_cast<int>(std::lround(size * scale)));
}

// Relies on TextAnchor listing its values row by row, three to a row: LowerCenter is 7, so 7 % 3 =
// 1 gives 0.5 across and 7 / 3 = 2 gives 1.0 down.
float AlignX(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
float AlignYFromTop(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

// Holds each request field that layout or drawing reads. A new field that changes the picture must
// be added here, or Render would return one made for other settings.
std::string CacheKey(const TextRequest& r) {
  std::ostringstream k;
  k << r.text << '\x1f' << r.style.bold << r.style.italic << ' ' << r.style.color.r << ' ' << r.style.color.g
    << ' ' << r.style.color.b << ' ' << r.style.color.a << ' ' << r.style.size << ' ' << r.pixelScale << ' '
    << r.box.x << ' ' << r.box.y << ' ' << static_cast<int>(r.alignment) << r.richText << r.wrap << r.truncate
    << ' ' << r.lineSpacing;
  return k.str();
}

}  // namespace

// Moving a Layout keeps the runs where they are, so the style pointers stay good; a copy's pieces
// would still point into the original.
struct TextRenderer::Layout {
  std::vector<TextRun> runs;  // pieces point into these styles
  std::vector<Line> lines;
  int width = 0, height = 0;
};

namespace {
// Lets FrameDrawn do nothing when no text was ever asked for, instead of starting the font
// library.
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

TextRenderer::TextRenderer() : rasterizer_(MakeFontRasterizer()) {
  std::string error;
  if (rasterizer_->Start(error)) {
    initialised_ = true;
  } else {
    Log::Warning("Text: the font library did not start: " + error);
  }
}

TextRenderer::~TextRenderer() = default;

// The two low bits of the key hold the style: 16 pixels bold is 16 * 4 + 1 = 65. A font that fails
// to open is stored as null, so it is not tried again, and the warning is given for the first
// failure only.
FontFace* TextRenderer::Font(int pixels, bool bold, bool italic) {
  if (!initialised_) return nullptr;
  const int key = pixels * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  std::string error;
  std::unique_ptr<FontFace> f = rasterizer_->Open(pixels, bold, italic, error);
  if (!f) {
    if (!warned_) Log::Warning("Text: cannot open the font " + rasterizer_->fontPath() + ": " + error);
    warned_ = true;
  }
  return (fonts_[key] = std::move(f)).get();
}

bool TextRenderer::available() {
  return Font(16, false, false) != nullptr;
}

// Greedy line filling. A word is held back until a space, a newline or the end of the text shows
// its full width, and it may gather pieces of several runs, so a style change inside a word offers
// no place to break.
TextRenderer::Layout TextRenderer::LayoutText(const TextRequest& req) {
  Layout L;
  L.runs = ParseRichText(req.text, req.style, req.richText);
  const float ps = req.pixelScale > 0 ? req.pixelScale : 1.0f;
  // Zero stands for no limit on that axis.
  const int boxW = req.box.x > 0 ? static_cast<int>(std::floor(req.box.x * ps + 0.5f)) : 0;
  const int boxH = req.box.y > 0 ? static_cast<int>(std::floor(req.box.y * ps + 0.5f)) : 0;
  FontFace* baseFont = Font(ToPixels(req.style.size, ps), req.style.bold, req.style.italic);
  if (!baseFont) return L;

  Line line;
  int penX = 0;
  std::vector<Piece> word;
  int wordW = 0;
  auto endLine = [&] {
    L.lines.push_back(std::move(line));
    line = Line{};
    penX = 0;
  };
  auto placeWord = [&] {
    if (word.empty()) return;
    // With a box of 100, a pen at 70 and a word of 40, 110 > 100 starts a new line. A word wider
    // than the box still goes on an empty line and sticks out, as breaking there would only add
    // blank lines.
    if (req.wrap && boxW > 0 && !line.pieces.empty() && penX + wordW > boxW) endLine();
    for (auto& p : word) {
      p.x = penX;
      penX += p.width;
      line.pieces.push_back(std::move(p));
    }
    // Set only when a word lands, so spaces after the last word move the pen but don't widen the
    // line or shift its alignment.
    line.width = penX;
    word.clear();
    wordW = 0;
  };

  for (const TextRun& run : L.runs) {
    FontFace* f = Font(ToPixels(run.style.size, ps), run.style.bold, run.style.italic);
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
      p.width = f->Measure(p.text);
      if (space) {
        placeWord();
        // When wrapping, spaces at the start of any line but the first are dropped, so a wrapped
        // line begins with its word.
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
  // Runs even with nothing pending, so empty text measures as one line high.
  endLine();

  for (Line& ln : L.lines) {
    int ascent = baseFont->ascent(), skip = baseFont->lineSkip();
    bool any = false;
    for (auto& p : ln.pieces) {
      // The base font's metrics serve only lines without pieces; the first piece clears them, so a
      // line of small text is not held to the base height.
      if (!any) ascent = skip = 0;
      any = true;
      ascent = std::max(ascent, p.font->ascent());
      skip = std::max(skip, p.font->lineSkip());
    }
    ln.ascent = ascent;
    ln.height = std::max(1, static_cast<int>(std::lround(float(skip) * req.lineSpacing)));
  }
  // Vertical truncation keeps the lines that fit (at least the first).
  if (req.truncate && boxH > 0) {
    // With a box of 50 and lines of 20, the third would reach 60, so two are kept.
    int total = 0;
    size_t keep = 0;
    for (; keep < L.lines.size(); ++keep) {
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

// Pictures without a texture are cached too. At the limit the entry with the smallest use count
// makes room, found by a scan of the whole cache.
TextImage TextRenderer::Render(const TextRequest& req) {
  const std::string key = CacheKey(req);
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    it->second.lastUse = ++useCounter_;
    return it->second.image;
  }
  TextImage img = Draw(req);
  if (cache_.size() >= kCacheLimit) {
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
    // Each line is aligned within the widest one, not the box: 120 wide in 200, centred, starts at
    // 40. The offset below places the whole block in the box.
    const int lineX = static_cast<int>(std::lround(float(L.width - ln.width) * ax));
    for (const Piece& p : ln.pieces) {
      if (p.text.find_first_not_of(' ') == std::string::npos) continue;
      const LineCoverage picture = p.font->Render(p.text);
      if (picture.empty()) continue;
      const Color32 c = p.style->color.To32();
      // Puts all pieces of a line on one baseline: with a line ascent of 20, a piece of ascent 14
      // starts 6 rows lower.
      const int ox = lineX + p.x, oy = top + ln.ascent - p.font->ascent();
      for (int y = 0; y < picture.height; ++y) {
        const int row = oy + y;
        if (row < 0 || row >= L.height) continue;
        Color32* dst = tex->Row(row);
        for (int x = 0; x < picture.width; ++x) {
          const int col = ox + x;
          const uint32_t cov = picture.at(x, y);
          if (col < 0 || col >= L.width || cov == 0) continue;
          // Straight-alpha "over" of the glyph colour onto what is there (overlapping italics).
          const uint32_t a = cov * c.a / 255;
          Color32& d = dst[col];
          // Two layers of alpha 128 give 128 + 128 * 127 / 255 = 191. A faint glyph pixel can
          // round to zero, and skipping it keeps `mix` from dividing by zero.
          const uint32_t outA = a + d.a * (255 - a) / 255;
          if (outA == 0) continue;
          auto mix = [&](uint8_t sc, uint8_t dc) {
            return static_cast<uint8_t>((sc * a + dc * d.a * (255 - a) / 255) / outA);
          };
          d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(outA)};
        }
      }
    }
    top += ln.height;
  }
  tex->Apply();
  out.texture = tex;
  out.size = glm::vec2(float(L.width), float(L.height)) / ps;
  out.offset.x = (req.box.x - out.size.x) * ax;
  // Offsets are measured from the lower edge, hence the flip: text 40 high in a box of 100 gets 60
  // at the top and 0 at the bottom. Text larger than the box gets a negative offset unless aligned
  // to the lower edge.
  out.offset.y = (req.box.y - out.size.y) * (1.0f - AlignYFromTop(req.alignment));
  return out;
}

}  // namespace eng
