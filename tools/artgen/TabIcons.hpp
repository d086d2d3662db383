// Pictograms of the category tabs and of the UI buttons, drawn around (0, 0) within
// about 60 px each way.
#pragma once

#include <string>

#include "tools/artgen/Painter.hpp"

namespace artgen {

// Category pictogram; `muted` gives the quiet greyed colours of an inactive tab.
void PaintTabIcon(const Painter& p, const std::string& category, bool muted);

}  // namespace artgen
