// The four shops of the town map (open and locked looks) and the girl's map figure.
#pragma once

#include "tools/artgen/Painter.hpp"

namespace artgen {

// Shop `index`: 0 clothes boutique, 1 hair and hat salon, 2 accessories shop, 3 photo
// studio with a pet corner; drawn into a 400 x 400 sprite with the door at the bottom
// centre. Locked: greyed, shutters closed, a padlock on the door.
void PaintShop(const Painter& p, int index, bool locked);

// The small walking girl of the map, 160 x 240, feet at the bottom centre.
void PaintMapFigure(const Painter& p, Rgb skin, bool dark);

}  // namespace artgen
