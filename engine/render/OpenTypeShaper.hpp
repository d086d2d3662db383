// OpenTypeShaper: the glyph substitutions and pair kerning that a font's own OpenType tables
// ask for, applied to one run of horizontal left-to-right text the way a text shaper does for
// the default script and language: ligatures and single substitutions of the GSUB features a
// shaper turns on by default (ccmp, locl, rlig, liga, clig, calt), then the pair adjustments of
// GPOS 'kern'. Contextual substitutions, mark attachment and device tables are not read; fonts
// that need them for plain Latin text are not this game's. Used by the rasteriser that reads
// fonts itself (stb_truetype), so that its ligatures and kerning are those the desktop's
// SDL_ttf (through HarfBuzz) shows.
// Reads the tables in place: the font's bytes must outlive the shaper. Damaged tables are read
// as far as they are whole; what lies outside the file is taken as absent.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

constexpr uint32_t FontTableTag(const char (&t)[5]) {
  return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8 |
         uint32_t(uint8_t(t[3]));
}

// The table `tag` of the face whose table directory starts at `faceOffset` in `font`; empty when
// the face has none or the table does not lie inside the file.
std::span<const uint8_t> FindFontTable(std::span<const uint8_t> font, uint32_t faceOffset, uint32_t tag);

class OpenTypeShaper {
 public:
  // A glyph after shaping: its index and the pen adjustments, in font units.
  struct Glyph {
    uint16_t index = 0;
    int xAdvance = 0;    // added to the glyph's own advance
    int xPlacement = 0;  // moves the glyph's picture, not the pen
  };

  // `font`: the whole font file; `faceOffset`: where the face's table directory starts (0 for
  // a single-face file).
  OpenTypeShaper(std::span<const uint8_t> font, uint32_t faceOffset);

  // Substitutes, then positions, `glyphs` (one per character, in text order).
  std::vector<Glyph> Shape(std::span<const uint16_t> glyphs) const;

  bool hasSubstitutions() const { return !gsubLookups_.empty(); }
  bool hasKerning() const { return !gposLookups_.empty(); }

 private:
  struct Lookup {
    uint16_t type = 0;
    std::vector<uint32_t> subtables;  // absolute offsets into the file
  };
  std::vector<Lookup> ReadLookups(uint32_t table, std::span<const uint32_t> tags,
                                  uint16_t extensionType) const;
  bool Substitute(const Lookup& lookup, std::vector<uint16_t>& glyphs, size_t& at) const;
  bool PairAdjust(const Lookup& lookup, std::vector<Glyph>& glyphs, size_t at, bool& tookSecond) const;
  int Coverage(uint32_t table, uint16_t glyph) const;
  int ClassOf(uint32_t table, uint16_t glyph) const;
  uint32_t U16(uint32_t at) const;
  uint32_t U32(uint32_t at) const;

  std::span<const uint8_t> font_;
  std::vector<Lookup> gsubLookups_, gposLookups_;
};

}  // namespace eng
