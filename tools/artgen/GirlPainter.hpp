// The girls: the shared body in a girl's skin tone, simple underwear and her face.
#pragma once

#include "tools/artgen/ArtData.hpp"
#include "tools/artgen/Painter.hpp"

namespace artgen {

// Paints the girl into the 640 x 1320 doll box.
void PaintGirl(const Painter& p, const ArtData& data, const GirlSpec& girl);

}  // namespace artgen
