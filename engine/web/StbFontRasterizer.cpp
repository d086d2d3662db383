#include "engine/web/StbFontRasterizer.hpp"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/FileIO.hpp"
#include "engine/core/ByteOrder.hpp"
#include "engine/render/OpenTypeShaper.hpp"

namespace eng {

namespace {

// Pixel positions are in 26.6 fixed point, sizes scale in 16.16, rounded as FreeType rounds, so
// that boxes and pen positions land on the same pixels as the desktop's.
int64_t MulFix(int64_t a, int64_t b) {
  const int64_t ab = a * b;
  return (ab + 0x8000 - (ab < 0 ? 1 : 0)) >> 16;
}
int64_t DivFix(int64_t a, int64_t b) {
  return ((a << 16) + b / 2) / b;
}
int64_t MulDiv(int64_t a, int64_t b, int64_t c) {
  const int64_t ab = a * b;
  return ab < 0 ? -((-ab + c / 2) / c) : (ab + c / 2) / c;
}
int Floor26(int64_t v) {
  return static_cast<int>(v >> 6);
}
int Ceil26(int64_t v) {
  return static_cast<int>((v + 63) >> 6);
}

constexpr int64_t kItalicShear = 0x366A;  // SDL_ttf's slant, tan(12 degrees) in 16.16
constexpr float kFlatness = 0.1f;         // pixels a curve's segments may stray from it

// UTF-8 to code points; a byte that starts no valid sequence reads as U+FFFD, as HarfBuzz reads it.
std::vector<uint32_t> DecodeUtf8(std::string_view s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto lead = static_cast<uint8_t>(s[i]);
    const size_t length = lead < 0x80             ? 1
                          : (lead & 0xe0) == 0xc0 ? 2
                          : (lead & 0xf0) == 0xe0 ? 3
                          : (lead & 0xf8) == 0xf0 ? 4
                                                  : 0;
    uint32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1fu : length == 3 ? lead & 0x0fu : lead & 0x07u;
    bool ok = length > 0 && i + length <= s.size();
    for (size_t k = 1; ok && k < length; ++k) {
      const auto c = static_cast<uint8_t>(s[i + k]);
      ok = (c & 0xc0) == 0x80;
      cp = cp << 6 | (c & 0x3fu);
    }
    static constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    ok = ok && cp >= kShortest[length] && cp <= 0x10ffff && (cp < 0xd800 || cp > 0xdfff);
    out.push_back(ok ? cp : 0xfffd);
    i += ok ? length : 1;
  }
  return out;
}

}  // namespace

struct StbFontRasterizer::FontFile {
  std::vector<uint8_t> bytes;
  stbtt_fontinfo info{};                 // points into bytes
  std::optional<OpenTypeShaper> shaper;  // made once the bytes are in place
  int unitsPerEm = 0;
  int ascender = 0, descender = 0, lineGap = 0;  // font units, chosen as FreeType chooses them
  bool bold = false, italic = false;             // the face's own style: no synthetic one on top
};

namespace {

using FontFile = StbFontRasterizer::FontFile;

class StbFontFace : public FontFace {
 public:
  StbFontFace(std::shared_ptr<const FontFile> file, int pixels, bool bold, bool italic)
      : file_(std::move(file)), italic_(italic && !file_->italic) {
    scale_ = DivFix(int64_t(pixels) * 64, file_->unitsPerEm);
    // HarfBuzz's scale for the same size, and its multiplier for positioning values.
    const int64_t hbScale = (scale_ * file_->unitsPerEm + 0x8000) >> 16;
    kernMult_ = (hbScale << 16) / file_->unitsPerEm;
    ascent_ = Ceil26(MulFix(file_->ascender, scale_));
    height_ = Ceil26(MulFix(file_->ascender - file_->descender, scale_));
    lineSkip_ = Ceil26(MulFix(file_->ascender - file_->descender + file_->lineGap, scale_));
    overhang_ = bold && !file_->bold ? pixels / 10 : 0;
  }

  int ascent() const override { return ascent_; }
  int lineSkip() const override { return lineSkip_; }
  int Measure(const std::string& utf8) override { return Lay(utf8).width; }

  LineCoverage Render(const std::string& utf8) override {
    const Line line = Lay(utf8);
    LineCoverage out;
    if (line.width <= 0 || line.height <= 0) return out;
    out.width = line.width;
    out.height = line.height;
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (const Placed& g : line.glyphs) {
      const Picture& pic = PictureOf(g.index);
      const int x0 = line.xStart + Floor26(g.x) + pic.left, y0 = line.yStart + ascent_ - pic.top;
      const int xa = std::max(0, -x0), xb = std::min(pic.width, out.width - x0);
      const int ya = std::max(0, -y0), yb = std::min(pic.rows, out.height - y0);
      for (int y = ya; y < yb; ++y) {
        const uint8_t* src = pic.coverage.data() + static_cast<size_t>(y) * pic.width;
        uint8_t* dst = out.pixels.data() + static_cast<size_t>(y0 + y) * out.width;
        // Overlapping glyphs combine as in SDL_ttf's line pictures: a bitwise or of coverage.
        for (int x = xa; x < xb; ++x) dst[x0 + x] |= src[x];
      }
    }
    return out;
  }

 private:
  struct Box {
    int left = 0, top = 0, width = 0, rows = 0;
  };
  struct Picture : Box {
    std::vector<uint8_t> coverage;  // width * rows
  };
  struct Glyph {
    Box box;          // for measuring: the upright glyph's, widened by bold and italic
    int64_t advance;  // 26.6
    std::optional<Picture> picture;
  };
  struct Placed {
    uint16_t index;
    int64_t x;  // 26.6, the glyph's origin on the line
  };
  struct Line {
    std::vector<Placed> glyphs;
    int width = 0, height = 0, xStart = 0, yStart = 0;
  };

  // The outline in 26.6 pixels, y up, slanted when asked; its control box, rounded out to pixels.
  struct Outline {
    std::vector<stbtt_vertex> vertices;  // in 26.6 >> shift
    int shift = 0;
    Box box;
  };

  Outline OutlineOf(uint16_t index, bool slant) const {
    Outline o;
    stbtt_vertex* raw = nullptr;
    const int n = stbtt_GetGlyphShape(&file_->info, index, &raw);
    if (n <= 0 || !raw) return o;
    struct P {
      int64_t x, y;
    };
    auto point = [&](int x, int y) {
      const int64_t py = MulFix(y, scale_);
      return P{MulFix(x, scale_) + (slant ? MulFix(py, kItalicShear) : 0), py};
    };
    std::vector<P> pts;
    pts.reserve(size_t(n) * 3);
    for (int i = 0; i < n; ++i) {
      pts.push_back(point(raw[i].x, raw[i].y));
      pts.push_back(point(raw[i].cx, raw[i].cy));
      pts.push_back(point(raw[i].cx1, raw[i].cy1));
    }
    int64_t xMin = INT64_MAX, yMin = INT64_MAX, xMax = INT64_MIN, yMax = INT64_MIN, extent = 0;
    for (int i = 0; i < n; ++i) {
      const int used = raw[i].type == STBTT_vcubic ? 3 : raw[i].type == STBTT_vcurve ? 2 : 1;
      for (int k = 0; k < used; ++k) {
        const P& p = pts[size_t(i) * 3 + k];
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
        extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
      }
    }
    while ((extent >> o.shift) > 32767) ++o.shift;  // keep coordinates in stb_truetype's 16 bits
    o.vertices.assign(raw, raw + n);
    for (int i = 0; i < n; ++i) {
      stbtt_vertex& v = o.vertices[size_t(i)];
      auto put = [&](short& x, short& y, const P& p) {
        x = static_cast<short>(p.x >> o.shift);
        y = static_cast<short>(p.y >> o.shift);
      };
      put(v.x, v.y, pts[size_t(i) * 3]);
      put(v.cx, v.cy, pts[size_t(i) * 3 + 1]);
      put(v.cx1, v.cy1, pts[size_t(i) * 3 + 2]);
    }
    stbtt_FreeShape(&file_->info, raw);
    // FreeType's pixel box for anti-aliased glyphs: the control box, rounded outwards.
    o.box = {Floor26(xMin), Ceil26(yMax), Ceil26(xMax) - Floor26(xMin), Ceil26(yMax) - Floor26(yMin)};
    return o;
  }

  Glyph& GlyphAt(uint16_t index) {
    auto it = glyphs_.find(index);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    g.box = OutlineOf(index, false).box;
    g.box.width += overhang_;
    if (italic_) g.box.width += static_cast<int>((kItalicShear * height_) >> 16);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&file_->info, index, &advance, &bearing);
    // HarfBuzz reads FreeType's unhinted advance in 16.16 and rounds it to 26.6.
    g.advance = (MulDiv(advance, scale_, 64) + (1 << 9)) >> 10;
    return glyphs_.emplace(index, std::move(g)).first->second;
  }

  const Picture& PictureOf(uint16_t index) {
    Glyph& g = GlyphAt(index);
    if (g.picture) return *g.picture;
    Outline o = OutlineOf(index, italic_);
    Picture& pic = g.picture.emplace();
    static_cast<Box&>(pic) = o.box;
    if (pic.width <= 0) pic.rows = 0;
    std::vector<uint8_t> drawn(static_cast<size_t>(std::max(0, pic.width)) * std::max(0, pic.rows), 0);
    if (!drawn.empty()) {
      stbtt__bitmap bitmap{pic.width, pic.rows, pic.width, drawn.data()};
      const float toPixels = float(1 << o.shift) / 64.0f;
      stbtt_Rasterize(&bitmap, kFlatness, o.vertices.data(), static_cast<int>(o.vertices.size()), toPixels,
                      toPixels, 0.0f, 0.0f, pic.left, -pic.top, 1, nullptr);
    }
    const int drawnWidth = std::max(0, pic.width);
    pic.width = drawnWidth + overhang_;
    pic.coverage.assign(static_cast<size_t>(pic.width) * std::max(0, pic.rows), 0);
    for (int y = 0; y < pic.rows; ++y) {
      uint8_t* row = pic.coverage.data() + static_cast<size_t>(y) * pic.width;
      std::copy_n(drawn.data() + static_cast<size_t>(y) * drawnWidth, drawnWidth, row);
      // Synthetic bold as SDL_ttf draws it: each pass adds every pixel's left neighbour to it.
      for (int pass = 0; pass < overhang_; ++pass)
        for (int x = pic.width - 1; x > 0; --x)
          row[x] = static_cast<uint8_t>(std::min(255, row[x] + row[x - 1]));
    }
    return pic;
  }

  // Shapes the text and finds its picture's extent the way SDL_ttf sizes a line.
  Line Lay(const std::string& utf8) {
    Line line;
    std::vector<uint16_t> ids;
    for (uint32_t cp : DecodeUtf8(utf8))
      ids.push_back(static_cast<uint16_t>(stbtt_FindGlyphIndex(&file_->info, static_cast<int>(cp))));
    std::vector<OpenTypeShaper::Glyph> shaped = file_->shaper->Shape(ids);
    auto kern = [&](int units) { return (units * kernMult_ + 0x8000) >> 16; };
    int64_t pen = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = height_;
    for (OpenTypeShaper::Glyph& s : shaped) {
      if (s.index >= file_->info.numGlyphs) s.index = 0;  // a substitution no glyph answers: .notdef
      const Glyph& g = GlyphAt(s.index);
      const int64_t x = pen + kern(s.xPlacement);
      const int left = Floor26(x) + g.box.left, top = ascent_ - g.box.top;
      minX = std::min(minX, left), maxX = std::max(maxX, left + g.box.width);
      minY = std::min(minY, top), maxY = std::max(maxY, top + g.box.rows);
      line.glyphs.push_back({s.index, x});
      pen += g.advance + kern(s.xAdvance);
    }
    maxX = std::max(maxX, Floor26(pen));
    line.width = maxX - minX;
    line.height = maxY - minY;
    line.xStart = -minX;
    line.yStart = -minY;
    return line;
  }

  std::shared_ptr<const FontFile> file_;
  bool italic_;
  int64_t scale_ = 0, kernMult_ = 0;
  int ascent_ = 0, height_ = 0, lineSkip_ = 0, overhang_ = 0;
  std::unordered_map<uint16_t, Glyph> glyphs_;
};

// stb_truetype reads wherever the font's tables point: a file whose tables or glyph index reach
// past its end (one cut short, most likely) is refused before it sees it. The reason, or empty.
std::string CheckFontFile(std::span<const uint8_t> all, uint32_t face) {
  if (all.size() < size_t(face) + 12) return "not a TrueType font";
  const size_t tables = LoadBe16(all.data() + face + 4);
  if (all.size() < size_t(face) + 12 + 16 * tables)
    return "damaged font file: its table directory is cut short";
  for (size_t i = 0; i < tables; ++i) {
    const uint8_t* record = all.data() + face + 12 + 16 * i;
    const size_t offset = LoadBe32(record + 8), length = LoadBe32(record + 12);
    if (offset > all.size() || all.size() - offset < length) {
      std::string tag(reinterpret_cast<const char*>(record), 4);
      for (char& c : tag)
        if (c < 0x20 || c > 0x7e) c = '?';  // the tag goes into the log
      return "damaged font file: its '" + tag + "' table is cut short";
    }
  }
  auto table = [&](const char(&tag)[5]) { return FindFontTable(all, face, FontTableTag(tag)); };
  const auto head = table("head"), hhea = table("hhea"), maxp = table("maxp"), hmtx = table("hmtx"),
             loca = table("loca"), glyf = table("glyf"), cmap = table("cmap");
  if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || cmap.empty() || glyf.empty())
    return "not a TrueType font (no glyph outlines, or tables missing)";
  const size_t glyphs = LoadBe16(maxp.data() + 4), metrics = LoadBe16(hhea.data() + 34);
  if (metrics == 0 || metrics > glyphs || hmtx.size() < 4 * metrics + 2 * (glyphs - metrics))
    return "damaged font file: its glyph metrics are cut short";
  const bool longOffsets = LoadBe16(head.data() + 50) != 0;
  if (loca.size() < (glyphs + 1) * (longOffsets ? 4 : 2))
    return "damaged font file: its glyph index is cut short";
  for (size_t g = 0; g <= glyphs; ++g) {
    const size_t at = longOffsets ? LoadBe32(loca.data() + 4 * g) : 2 * size_t(LoadBe16(loca.data() + 2 * g));
    if (at > glyf.size()) return "damaged font file: its glyph index points past the glyphs";
  }
  return {};
}

// Reads the font and the metrics FreeType would give it; none, with the reason, if it is no font.
std::shared_ptr<const FontFile> ReadFont(const std::string& path, std::string& error) {
  auto bytes = ReadFileBytes(path, &error);
  if (!bytes) return nullptr;
  auto file = std::make_shared<FontFile>();
  file->bytes = std::move(*bytes);
  const std::span<const uint8_t> all(file->bytes);
  const int face = all.size() >= 16 ? stbtt_GetFontOffsetForIndex(file->bytes.data(), 0) : -1;
  error = face < 0 ? "not a TrueType font" : CheckFontFile(all, uint32_t(face));
  if (!error.empty()) return nullptr;
  if (!stbtt_InitFont(&file->info, file->bytes.data(), face)) {
    error = "not a TrueType font";
    return nullptr;
  }
  const auto head = FindFontTable(all, uint32_t(face), FontTableTag("head"));
  const auto hhea = FindFontTable(all, uint32_t(face), FontTableTag("hhea"));
  file->unitsPerEm = static_cast<int>(LoadBe16(head.data() + 18));
  if (file->unitsPerEm < 16 || file->unitsPerEm > 16384) {
    error = "not a TrueType font (units per em: " + std::to_string(file->unitsPerEm) + ")";
    return nullptr;
  }
  auto s16 = [](std::span<const uint8_t> t, size_t at) {
    return static_cast<int16_t>(LoadBe16(t.data() + at));
  };
  // The OS/2 table's typographic metrics when it says to use them, else the horizontal header's.
  const auto os2 = FindFontTable(all, uint32_t(face), FontTableTag("OS/2"));
  const bool useTypo = os2.size() >= 78 && (LoadBe16(os2.data() + 62) & 0x80);
  file->ascender = useTypo ? s16(os2, 68) : s16(hhea, 4);
  file->descender = useTypo ? s16(os2, 70) : s16(hhea, 6);
  file->lineGap = useTypo ? s16(os2, 72) : s16(hhea, 8);
  if (!useTypo && file->ascender == 0 && file->descender == 0 && os2.size() >= 78) {
    const bool typo = s16(os2, 68) || s16(os2, 70);
    file->ascender = typo ? s16(os2, 68) : static_cast<int>(LoadBe16(os2.data() + 74));
    file->descender = typo ? s16(os2, 70) : -static_cast<int>(LoadBe16(os2.data() + 76));
    file->lineGap = typo ? s16(os2, 72) : 0;
  }
  // The face's style as FreeType reads it: from OS/2 when there is one, else from the header.
  const uint32_t selection = os2.size() >= 64 ? LoadBe16(os2.data() + 62) : 0;
  const uint32_t macStyle = LoadBe16(head.data() + 44);
  file->bold = os2.size() >= 64 ? (selection & 0x20) != 0 : (macStyle & 1) != 0;
  file->italic = os2.size() >= 64 ? (selection & 0x201) != 0 : (macStyle & 2) != 0;
  file->shaper.emplace(all, uint32_t(face));
  return file;
}

}  // namespace

StbFontRasterizer::StbFontRasterizer(std::string fontPath) : fontPath_(std::move(fontPath)) {}

StbFontRasterizer::~StbFontRasterizer() = default;

std::unique_ptr<FontFace> StbFontRasterizer::Open(int pixels, bool bold, bool italic, std::string& error) {
  if (!file_) file_ = ReadFont(fontPath_, error);
  if (!file_) return nullptr;
  if (pixels < 1) {
    error = "no font size " + std::to_string(pixels);
    return nullptr;
  }
  return std::make_unique<StbFontFace>(file_, pixels, bold, italic);
}

}  // namespace eng
