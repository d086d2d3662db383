// Review sheets built from the generated sprites: every item worn by one girl, all girls
// dressed up, and every hat over every default hair. Used by people checking the art, not by the game.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/ArtData.hpp"

namespace artgen {

struct SheetOptions {
  std::filesystem::path content;  // where the sprites were generated
  std::filesystem::path file;     // the sheet to write
  double scale = 0.3;             // doll box scale per cell
  std::string category;           // contact sheet only: limit to one category
  int columns = 10;
};

void WriteContactSheet(const ArtData& data, const std::string& girl, const SheetOptions& o);
void WriteGirlsSheet(const ArtData& data, const SheetOptions& o);
// Every hat over every girl's default hair, one row per girl, cropped to the heads: hats must
// cover the hair's ornaments.
void WriteHatsSheet(const ArtData& data, const SheetOptions& o);
// The given pictures (screenshots) side by side, o.columns to a row, each scaled by o.scale
// and labelled with its file name.
void WriteMontage(const std::vector<std::filesystem::path>& pictures, const SheetOptions& o);

}  // namespace artgen
