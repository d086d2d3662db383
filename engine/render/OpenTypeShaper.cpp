/*
 * Turns a run of glyph indices into substituted, kerned glyphs by walking the font's layout tables
 * in place. The constructor finds GSUB and GPOS and resolves their scripts and features once,
 * through ReadLookups, into two lookup lists; Shape then only runs those lists, GSUB first, and
 * changes no member. Positions are absolute byte offsets into font_, and offset 0 stands for
 * "absent". Reads go through U16 and U32, which give 0 outside the file, so a count or offset that
 * cannot be read looks like an empty list or a missing table.
 */
#include "engine/render/OpenTypeShaper.hpp"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/core/ByteOrder.hpp"

namespace eng {

namespace {

// The substitution features a shaper applies to every horizontal run, and the kerning one.
constexpr std::array<uint32_t, 6> kSubstitutionFeatures{FontTableTag("ccmp"), FontTableTag("locl"),
                                                        FontTableTag("rlig"), FontTableTag("liga"),
                                                        FontTableTag("clig"), FontTableTag("calt")};
constexpr std::array<uint32_t, 1> kPositionFeatures{FontTableTag("kern")};
// The script tried first to last: text of no particular script, then Latin, as shapers do.
constexpr std::array<uint32_t, 3> kScripts{FontTableTag("DFLT"), FontTableTag("dflt"), FontTableTag("latn")};

// GSUB and GPOS number their lookup types separately, so each group may only be compared with
// lookups read from its own table.
constexpr uint16_t kSingleSubstitution = 1, kLigatureSubstitution = 4, kSubstitutionExtension = 7;
constexpr uint16_t kPairAdjustment = 2, kPositionExtension = 9;
constexpr uint16_t kNoFeature = 0xffff;

// Value record fields, in their order in the record.
constexpr uint32_t kXPlacement = 0x1, kXAdvance = 0x4;

// Each set bit of the low byte stands for one 16-bit field that is present, so format 0x5 takes 4
// bytes and format 0 none.
int ValueRecordSize(uint32_t format) {
  return 2 * std::popcount(format & 0xff);
}

}  // namespace

// Scans the directory in order: the table count is at byte 4, and 16-byte records start at byte
// 12, each with its tag first, its offset at 8 and its length at 12.
std::span<const uint8_t> FindFontTable(std::span<const uint8_t> font, uint32_t faceOffset, uint32_t tag) {
  auto u16 = [&](size_t at) { return at + 2 <= font.size() ? LoadBe16(font.data() + at) : 0u; };
  auto u32 = [&](size_t at) { return at + 4 <= font.size() ? LoadBe32(font.data() + at) : 0u; };
  for (uint32_t i = 0, n = u16(size_t(faceOffset) + 4); i < n; ++i) {
    const size_t record = size_t(faceOffset) + 12 + 16 * size_t(i);
    if (u32(record) != tag) continue;
    const size_t offset = u32(record + 8), length = u32(record + 12);
    // The offset is tested first so that the subtraction cannot wrap; a length running past the
    // end of the file gives an empty span, not a shortened one.
    if (offset > font.size() || font.size() - offset < length) return {};
    return font.subspan(offset, length);
  }
  return {};
}

// Compares the bytes left after `at` instead of computing at + 2, which could wrap in 32 bits for
// an offset near the top of the range.
uint32_t OpenTypeShaper::U16(uint32_t at) const {
  return at <= font_.size() && font_.size() - at >= 2 ? LoadBe16(font_.data() + at) : 0;
}

uint32_t OpenTypeShaper::U32(uint32_t at) const {
  return at <= font_.size() && font_.size() - at >= 4 ? LoadBe32(font_.data() + at) : 0;
}

OpenTypeShaper::OpenTypeShaper(std::span<const uint8_t> font, uint32_t faceOffset) : font_(font) {
  // Converts a found table back to its offset from the start of the file, the form in which the
  // lookups keep their subtables.
  auto offsetOf = [&](uint32_t tag) {
    const std::span<const uint8_t> table = FindFontTable(font, faceOffset, tag);
    return table.empty() ? 0u : static_cast<uint32_t>(table.data() - font.data());
  };
  const uint32_t gsub = offsetOf(FontTableTag("GSUB")), gpos = offsetOf(FontTableTag("GPOS"));
  if (gsub) gsubLookups_ = ReadLookups(gsub, kSubstitutionFeatures, kSubstitutionExtension);
  if (gpos) gposLookups_ = ReadLookups(gpos, kPositionFeatures, kPositionExtension);
}

// The lookups of the wanted features for the default language of the first script found, in the
// order of the lookup list (the order a shaper applies them in).
std::vector<OpenTypeShaper::Lookup> OpenTypeShaper::ReadLookups(uint32_t table,
                                                                std::span<const uint32_t> tags,
                                                                uint16_t extensionType) const {
  if (U16(table) != 1) return {};  // major version
  const uint32_t scripts = table + U16(table + 4), features = table + U16(table + 6),
                 lookups = table + U16(table + 8);
  // The order of kScripts outranks the order in the file. A script without a default language
  // system has offset 0 there and is passed over, so the search goes on to the next tag.
  uint32_t langSys = 0;
  for (uint32_t want : kScripts) {
    for (uint32_t i = 0, n = U16(scripts); i < n && !langSys; ++i) {
      if (U32(scripts + 2 + 6 * i) != want) continue;
      const uint32_t script = scripts + U16(scripts + 2 + 6 * i + 4);
      if (const uint32_t defaultLangSys = U16(script)) langSys = script + defaultLangSys;
    }
    if (langSys) break;
  }
  if (!langSys) return {};

  std::vector<uint32_t> featureIndices;
  if (U16(langSys + 2) != kNoFeature) featureIndices.push_back(U16(langSys + 2));
  for (uint32_t i = 0, n = U16(langSys + 4); i < n; ++i) featureIndices.push_back(U16(langSys + 6 + 2 * i));

  std::vector<uint32_t> lookupIndices;
  const uint32_t featureCount = U16(features);
  for (uint32_t f : featureIndices) {
    if (f >= featureCount) continue;
    const uint32_t record = features + 2 + 6 * f;
    if (std::find(tags.begin(), tags.end(), U32(record)) == tags.end()) continue;
    const uint32_t feature = features + U16(record + 4);
    for (uint32_t i = 0, n = U16(feature + 2); i < n; ++i) lookupIndices.push_back(U16(feature + 4 + 2 * i));
  }
  // Several features may name the same lookup. Sorting restores lookup list order and brings
  // duplicates together for unique, so {4, 2, 4} becomes {2, 4}; a kerning lookup kept twice would
  // add its values twice.
  std::sort(lookupIndices.begin(), lookupIndices.end());
  lookupIndices.erase(std::unique(lookupIndices.begin(), lookupIndices.end()), lookupIndices.end());

  std::vector<Lookup> out;
  const uint32_t lookupCount = U16(lookups);
  for (uint32_t index : lookupIndices) {
    if (index >= lookupCount) continue;
    const uint32_t lookup = lookups + U16(lookups + 2 + 2 * index);
    Lookup l{static_cast<uint16_t>(U16(lookup)), {}};
    const bool extension = l.type == extensionType;
    // Type 0 means not known yet: the first well-formed extension subtable sets the type, and
    // later ones that disagree with it are skipped.
    if (extension) l.type = 0;
    for (uint32_t i = 0, n = U16(lookup + 4); i < n; ++i) {
      uint32_t sub = lookup + U16(lookup + 6 + 2 * i);
      if (extension) {  // format 1: the real type, and a 32-bit offset to the real subtable
        const uint16_t realType = static_cast<uint16_t>(U16(sub + 2));
        if (U16(sub) != 1 || (l.type != 0 && realType != l.type)) continue;  // malformed
        l.type = realType;
        // The 32-bit offset counts from the extension subtable itself, not from the lookup.
        sub += U32(sub + 4);
      }
      l.subtables.push_back(sub);
    }
    // A lookup left without subtables is dropped, so hasSubstitutions and hasKerning do not count
    // it.
    if (!l.subtables.empty()) out.push_back(std::move(l));
  }
  return out;
}

// Returns the glyph's coverage index, which selects its entry in the subtable's parallel arrays,
// or -1 when it is not covered. Both formats are binary searched and so rely on the font storing
// them sorted. In format 2 the index runs on through a range: for glyphs 10 to 20 starting at
// index 5, glyph 12 gives 7.
int OpenTypeShaper::Coverage(uint32_t table, uint16_t glyph) const {
  const uint32_t format = U16(table), count = U16(table + 2);
  if (format == 1) {
    uint32_t lo = 0, hi = count;
    while (lo < hi) {
      const uint32_t mid = (lo + hi) / 2, g = U16(table + 4 + 2 * mid);
      if (g == glyph) return static_cast<int>(mid);
      if (g < glyph)
        lo = mid + 1;
      else
        hi = mid;
    }
  } else if (format == 2) {
    uint32_t lo = 0, hi = count;
    while (lo < hi) {
      const uint32_t mid = (lo + hi) / 2, range = table + 4 + 6 * mid;
      if (glyph < U16(range))
        hi = mid;
      else if (glyph > U16(range + 2))
        lo = mid + 1;
      else
        return static_cast<int>(U16(range + 4) + glyph - U16(range));
    }
  }
  return -1;
}

// A glyph that is not listed belongs to class 0, which is a real class with its own row and column
// in pair tables, not a failure. In format 1 with first glyph 30 and 4 entries, glyph 32 reads the
// third value, at table + 10.
int OpenTypeShaper::ClassOf(uint32_t table, uint16_t glyph) const {
  const uint32_t format = U16(table);
  if (format == 1) {
    const uint32_t first = U16(table + 2), count = U16(table + 4);
    return glyph >= first && glyph - first < count ? static_cast<int>(U16(table + 6 + 2 * (glyph - first)))
                                                   : 0;
  }
  if (format == 2) {
    uint32_t lo = 0, hi = U16(table + 2);
    while (lo < hi) {
      const uint32_t mid = (lo + hi) / 2, range = table + 4 + 6 * mid;
      if (glyph < U16(range))
        hi = mid;
      else if (glyph > U16(range + 2))
        lo = mid + 1;
      else
        return static_cast<int>(U16(range + 4));
    }
  }
  return 0;
}

// Applies the lookup's first subtable that matches at `at`; on a match `at` moves past the result.
bool OpenTypeShaper::Substitute(const Lookup& lookup, std::vector<uint16_t>& glyphs, size_t& at) const {
  const uint16_t glyph = glyphs[at];
  for (uint32_t sub : lookup.subtables) {
    const int covered = Coverage(sub + U16(sub + 2), glyph);
    if (covered < 0) continue;
    const uint32_t format = U16(sub);
    if (lookup.type == kSingleSubstitution) {
      if (format == 1) {
        glyphs[at] = static_cast<uint16_t>(glyph + U16(sub + 4));  // the delta wraps modulo 65536
      } else if (format == 2) {
        // The coverage index may exceed the number of substitutes in a damaged table; the next
        // subtable is then tried.
        if (uint32_t(covered) >= U16(sub + 4)) continue;
        glyphs[at] = static_cast<uint16_t>(U16(sub + 6 + 2 * covered));
      } else {
        continue;
      }
      ++at;
      return true;
    }
    if (lookup.type == kLigatureSubstitution && format == 1) {
      if (uint32_t(covered) >= U16(sub + 4)) continue;
      const uint32_t set = sub + U16(sub + 6 + 2 * covered);
      // Ligatures are tried in the order stored and the first match wins, so a font that wants
      // "ffi" to beat "ff" must list it earlier.
      for (uint32_t i = 0, n = U16(set); i < n; ++i) {
        const uint32_t lig = set + U16(set + 2 + 2 * i);
        // The count includes the first glyph, which coverage has already matched, so only
        // components - 1 indices are stored and the comparison starts at 1.
        const uint32_t components = U16(lig + 2);
        if (components == 0 || at + components > glyphs.size()) continue;
        bool match = true;
        for (uint32_t c = 1; c < components && match; ++c)
          match = glyphs[at + c] == U16(lig + 4 + 2 * (c - 1));
        if (!match) continue;
        glyphs[at] = static_cast<uint16_t>(U16(lig));
        // With at = 3 and three components, glyph 3 becomes the ligature, 4 and 5 are removed, and
        // `at` moves to 4, so this lookup does not visit its own result again.
        glyphs.erase(glyphs.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                     glyphs.begin() + static_cast<std::ptrdiff_t>(at + components));
        ++at;
        return true;
      }
    }
  }
  return false;
}

// Applies the lookup's first subtable that matches the pair at `at`, `at + 1`.
bool OpenTypeShaper::PairAdjust(const Lookup& lookup, std::vector<Glyph>& glyphs, size_t at,
                                bool& tookSecond) const {
  // Needs a glyph at `at + 1`, which the loop bound in Shape ensures.
  const uint16_t first = glyphs[at].index, second = glyphs[at + 1].index;
  auto apply = [&](uint32_t record, uint32_t format, Glyph& g) {
    uint32_t field = record;
    // Fields are packed without gaps, so `field` must advance past every present one, including
    // those that are not used. With format 0x5 the advance is at record + 2; with 0x7 it is at
    // record + 4.
    for (uint32_t bit = 1; bit <= 0x80; bit <<= 1) {
      if (!(format & bit)) continue;
      const int value = static_cast<int16_t>(U16(field));
      if (bit == kXPlacement) g.xPlacement += value;
      if (bit == kXAdvance) g.xAdvance += value;
      field += 2;
    }
  };
  for (uint32_t sub : lookup.subtables) {
    const int covered = Coverage(sub + U16(sub + 2), first);
    if (covered < 0) continue;
    const uint32_t format = U16(sub), format1 = U16(sub + 4), format2 = U16(sub + 6);
    const uint32_t size1 = ValueRecordSize(format1), size2 = ValueRecordSize(format2);
    uint32_t record = 0;
    if (format == 1) {
      if (uint32_t(covered) >= U16(sub + 8)) continue;
      const uint32_t set = sub + U16(sub + 10 + 2 * covered);
      // A pair entry is the second glyph's index followed by both value records, whose sizes are
      // the same throughout the subtable.
      const uint32_t stride = 2 + size1 + size2;
      uint32_t lo = 0, hi = U16(set);
      while (lo < hi && !record) {
        const uint32_t mid = (lo + hi) / 2, pair = set + 2 + stride * mid, g = U16(pair);
        if (g == second)
          record = pair + 2;
        else if (g < second)
          lo = mid + 1;
        else
          hi = mid;
      }
      if (!record) continue;  // not in this subtable: a later one may have the pair
    } else if (format == 2) {
      const uint32_t class1 = ClassOf(sub + U16(sub + 8), first),
                     class2 = ClassOf(sub + U16(sub + 10), second);
      const uint32_t count1 = U16(sub + 12), count2 = U16(sub + 14);
      if (class1 >= count1 || class2 >= count2) continue;
      // The records form a matrix with one row per first class: with count2 = 3, classes 2 and 1
      // select record 7. Such a cell counts as a match even if its values are zero, so later
      // subtables are not asked.
      record = sub + 16 + (class1 * count2 + class2) * (size1 + size2);
    } else {
      continue;
    }
    apply(record, format1, glyphs[at]);
    apply(record + size1, format2, glyphs[at + 1]);
    // Decided by the format, not by the values: a second glyph that has a record, even a zero one,
    // does not start the next pair.
    tookSecond = format2 != 0;
    return true;
  }
  return false;
}

// Each lookup passes over the whole run before the next begins, so later ones see the glyphs that
// earlier ones produced. Kerning comes last because its pairs are looked up by the final glyph
// indices.
std::vector<OpenTypeShaper::Glyph> OpenTypeShaper::Shape(std::span<const uint16_t> input) const {
  std::vector<uint16_t> glyphs(input.begin(), input.end());
  for (const Lookup& lookup : gsubLookups_) {
    if (lookup.type != kSingleSubstitution && lookup.type != kLigatureSubstitution) continue;
    // The size is read again each time round because a ligature shortens the run; Substitute moves
    // `at` itself when it matches.
    for (size_t at = 0; at < glyphs.size();)
      if (!Substitute(lookup, glyphs, at)) ++at;
  }
  std::vector<Glyph> out;
  out.reserve(glyphs.size());
  for (uint16_t g : glyphs) out.push_back({g, 0, 0});
  for (const Lookup& lookup : gposLookups_) {
    if (lookup.type != kPairAdjustment) continue;
    // Written as at + 1 < size so that an empty run does not wrap. When only the first glyph was
    // adjusted, the step is 1 and the second glyph goes on to lead the next pair.
    for (size_t at = 0; at + 1 < out.size();) {
      bool tookSecond = false;
      if (PairAdjust(lookup, out, at, tookSecond))
        at += tookSecond ? 2 : 1;
      else
        ++at;
    }
  }
  return out;
}

}  // namespace eng
