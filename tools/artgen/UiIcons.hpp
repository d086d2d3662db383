// Pictograms of the UI buttons, drawn around (0, 0) within about 60 px each way.
#pragma once

#include <string>

#include "tools/artgen/Painter.hpp"

namespace artgen {

// Returns false when there is no icon of that name.
bool PaintUiIcon(const Painter& p, const std::string& name, Rgb ink);
void PaintPadlock(const Painter& p, Pt c, double size, Rgb body);
void PaintCoin(const Painter& p, Pt c, double r);
void PaintGift(const Painter& p, Pt c, double size, Rgb box, Rgb ribbon);

}  // namespace artgen
