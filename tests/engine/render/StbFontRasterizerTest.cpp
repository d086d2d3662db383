// The browser's font rasteriser (stb_truetype) against the desktop's (SDL_ttf), on the same font
// files. The browser's sources are not in the native libraries, so this test builds that one.
#include "engine/web/StbFontRasterizer.cpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/assets/FileIO.hpp"
#include "engine/render/OpenTypeShaper.hpp"
#include "engine/render/SdlTtfRasterizer.hpp"

namespace {

using eng::FontFace;
using eng::LineCoverage;
using eng::SdlTtfRasterizer;
using eng::StbFontRasterizer;

const std::string kBoldFont = SdlTtfRasterizer::kFontPath;  // the game's
const std::string kRegularFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf";

// The game's own strings, and some for kerning (AV, To, Wa), ligatures (ff, fi, fl), letters
// with accents, ink left of the pen (j) and below the line (gpy), the minus sign, bad UTF-8.
const std::vector<std::string> kTexts = {
    "Tap a tab to choose clothes",
    "Find the differences!",
    "Unlock it with a video, or come back with more coins.",
    "+25",
    "01:15",
    "\xe2\x88\x92",
    "AVATAR Wave To",
    "office fluffy flat",
    "caf\xc3\xa9 na\xc3\xafve \xc3\x9c\xc3\xb1 \xc3\x85",
    "jump gly",
    "   ",
    "bad \xff\xc3 bytes",
};
const int kSizes[] = {9, 12, 16, 20, 28, 36, 46, 64, 96, 150};

struct Style {
  bool bold, italic;
};
const Style kStyles[] = {{false, false}, {true, false}, {false, true}, {true, true}};

// Mean absolute difference of coverage, as a share of the reference's ink.
double InkDifference(const LineCoverage& reference, const LineCoverage& other) {
  double diff = 0, ink = 0;
  for (int y = 0; y < reference.height; ++y)
    for (int x = 0; x < reference.width; ++x) {
      const int b = x < other.width && y < other.height ? other.at(x, y) : 0;
      diff += std::abs(reference.at(x, y) - b);
      ink += reference.at(x, y);
    }
  return ink > 0 ? diff / ink : 0;
}

std::string Label(const std::string& font, int pixels, Style s, const std::string& text) {
  return std::filesystem::path(font).filename().string() + " " + std::to_string(pixels) + "px" +
         (s.bold ? " bold" : "") + (s.italic ? " italic" : "") + " \"" + text + "\"";
}

// The glyphs of a string of ASCII letters, one for one.
std::vector<uint16_t> GlyphsOf(const stbtt_fontinfo& info, const std::string& s) {
  std::vector<uint16_t> g;
  for (char c : s) g.push_back(static_cast<uint16_t>(stbtt_FindGlyphIndex(&info, c)));
  return g;
}

class StbFontRasterizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kBoldFont)) GTEST_SKIP() << "font " << kBoldFont << " missing";
    std::string error;
    ASSERT_TRUE(SdlTtfRasterizer().Start(error)) << error;
  }
  // The Regular face is neither bold nor italic, so both of its styles are synthetic.
  std::vector<std::string> Fonts() const {
    std::vector<std::string> fonts{kBoldFont};
    if (std::filesystem::exists(kRegularFont)) fonts.push_back(kRegularFont);
    return fonts;
  }
  // Calls `check(label, desktop face, browser face)` for every font, size and style.
  template <typename Check>
  void ForEachFace(SdlTtfRasterizer::Hinting hinting, Check check) {
    for (const std::string& font : Fonts()) {
      SdlTtfRasterizer desktop(font, hinting);
      StbFontRasterizer browser(font);
      for (int pixels : kSizes)
        for (Style s : kStyles) {
          std::string error;
          auto a = desktop.Open(pixels, s.bold, s.italic, error);
          auto b = browser.Open(pixels, s.bold, s.italic, error);
          ASSERT_TRUE(a && b) << error;
          check(font, pixels, s, *a, *b);
        }
    }
  }
};

TEST_F(StbFontRasterizerTest, MetricsWidthsAndPictureSizesAreTheDesktops) {
  ForEachFace(SdlTtfRasterizer::Hinting::Light,
              [&](const std::string& font, int pixels, Style s, FontFace& desktop, FontFace& browser) {
                const std::string face = Label(font, pixels, s, "");
                EXPECT_EQ(browser.ascent(), desktop.ascent()) << face;
                EXPECT_EQ(browser.lineSkip(), desktop.lineSkip()) << face;
                for (const std::string& text : kTexts) {
                  const std::string label = Label(font, pixels, s, text);
                  EXPECT_EQ(browser.Measure(text), desktop.Measure(text)) << label;
                  const LineCoverage a = desktop.Render(text), b = browser.Render(text);
                  EXPECT_EQ(b.width, a.width) << label;
                  EXPECT_EQ(b.height, a.height) << label;
                }
              });
}

// Without hinting FreeType and stb_truetype draw the same outlines at the same places, so their
// pictures differ only by rounding. The desktop's light hinting moves edges by under a pixel: the
// pictures stay close, most of all at the game's larger sizes.
TEST_F(StbFontRasterizerTest, PicturesMatchFreeTypesAndStayCloseToTheHintedDesktop) {
  ForEachFace(SdlTtfRasterizer::Hinting::None,
              [&](const std::string& font, int pixels, Style s, FontFace& desktop, FontFace& browser) {
                for (const std::string& text : kTexts)
                  EXPECT_LT(InkDifference(desktop.Render(text), browser.Render(text)), 0.06)
                      << Label(font, pixels, s, text);
              });

  double worst = 0, sum = 0;
  int count = 0;
  ForEachFace(SdlTtfRasterizer::Hinting::Light,
              [&](const std::string& font, int pixels, Style s, FontFace& desktop, FontFace& browser) {
                if (font != kBoldFont) return;
                for (const std::string& text : kTexts) {
                  const double d = InkDifference(desktop.Render(text), browser.Render(text));
                  if (pixels >= 28) {
                    EXPECT_LT(d, 0.2) << Label(font, pixels, s, text);
                  }
                  worst = std::max(worst, d), sum += d, ++count;
                }
              });
  EXPECT_LT(sum / count, 0.1) << "worst " << worst;
}

TEST_F(StbFontRasterizerTest, TheFontsTablesGiveLigaturesAndKerning) {
  auto bytes = eng::ReadFileBytes(kBoldFont);
  ASSERT_TRUE(bytes);
  stbtt_fontinfo info;
  ASSERT_TRUE(stbtt_InitFont(&info, bytes->data(), 0));
  auto glyphs = [&](const std::string& s) { return GlyphsOf(info, s); };
  const eng::OpenTypeShaper shaper(*bytes, 0);
  ASSERT_TRUE(shaper.hasSubstitutions() && shaper.hasKerning());

  for (const char* ligature : {"ff", "fi", "fl", "ffi", "ffl"}) {
    const auto out = shaper.Shape(glyphs(ligature));
    ASSERT_EQ(out.size(), 1u) << ligature;
    EXPECT_NE(out[0].index, glyphs("f")[0]) << ligature;
  }
  const auto office = shaper.Shape(glyphs("office"));
  ASSERT_EQ(office.size(), 4u);
  EXPECT_EQ(office[0].index, glyphs("o")[0]);
  EXPECT_EQ(office[1].index, shaper.Shape(glyphs("ffi"))[0].index);

  EXPECT_LT(shaper.Shape(glyphs("To"))[0].xAdvance, 0);
  EXPECT_LT(shaper.Shape(glyphs("AV"))[0].xAdvance, 0);
  EXPECT_EQ(shaper.Shape(glyphs("Th"))[0].xAdvance, 0);
}

// Cut short or scribbled over, the font's layout tables give some glyphs back, never a read
// outside the file (the sanitizer build checks).
TEST_F(StbFontRasterizerTest, DamagedLayoutTablesAreReadSafely) {
  auto bytes = eng::ReadFileBytes(kBoldFont);
  ASSERT_TRUE(bytes);
  const std::span<const uint8_t> all(*bytes);
  stbtt_fontinfo info;
  ASSERT_TRUE(stbtt_InitFont(&info, bytes->data(), 0));
  const std::vector<uint16_t> text = GlyphsOf(info, "Find office To AV");
  std::vector<std::pair<size_t, size_t>> tables;  // offset, length
  for (uint32_t tag : {eng::FontTableTag("GSUB"), eng::FontTableTag("GPOS")}) {
    const auto t = eng::FindFontTable(all, 0, tag);
    ASSERT_FALSE(t.empty());
    tables.emplace_back(static_cast<size_t>(t.data() - all.data()), t.size());
  }
  uint32_t seed = 12345;
  for (auto [offset, length] : tables) {
    for (size_t cut = offset; cut < offset + length; cut += length / 7 + 1) {
      const std::vector<uint8_t> shorter(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(cut));
      const auto out = eng::OpenTypeShaper(shorter, 0).Shape(text);
      EXPECT_FALSE(out.empty());
      EXPECT_LE(out.size(), text.size());
    }
    for (int round = 0; round < 40; ++round) {
      std::vector<uint8_t> scribbled = *bytes;
      for (int k = 0; k < 64; ++k) {
        seed = seed * 1103515245u + 12345u;
        scribbled[offset + (seed >> 8) % length] = static_cast<uint8_t>(seed >> 24);
      }
      const auto out = eng::OpenTypeShaper(scribbled, 0).Shape(text);
      EXPECT_FALSE(out.empty());
      EXPECT_LE(out.size(), text.size());
    }
  }
}

TEST_F(StbFontRasterizerTest, AFileThatIsNoFontIsRefusedWithTheReason) {
  const auto dir = std::filesystem::temp_directory_path() / ("wt-stb-font-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto bytes = eng::ReadFileBytes(kBoldFont);
  ASSERT_TRUE(bytes);
  auto write = [&](const std::string& name, const std::vector<uint8_t>& content, size_t size) {
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(size));
    return (dir / name).string();
  };
  // A glyph index (loca) whose entries all point far past the glyphs.
  std::vector<uint8_t> badIndex = *bytes;
  const auto loca = eng::FindFontTable(*bytes, 0, eng::FontTableTag("loca"));
  ASSERT_FALSE(loca.empty());
  std::fill_n(badIndex.begin() + (loca.data() - bytes->data()), loca.size(), uint8_t{0xff});
  std::ofstream(dir / "text.ttf") << "not a font at all, just words";

  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {(dir / "missing.ttf").string(), "No such file or directory"},
      {(dir / "text.ttf").string(), "not a TrueType font"},
      {write("header-only.ttf", *bytes, 200), "damaged font file"},
      {write("half.ttf", *bytes, bytes->size() / 2), "damaged font file"},
      {write("bad-index.ttf", badIndex, badIndex.size()), "glyph index points past"},
  };
  for (const Case& c : cases) {
    StbFontRasterizer r(c.path);
    std::string error;
    EXPECT_EQ(r.Open(20, false, false, error), nullptr) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
