// Pictograms of the category tabs and of the UI buttons, drawn around (0, 0) within
// about 60 px each way.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Painter.hpp"

namespace artgen {

// The pictogram named `icon` (a category names its icon in its item file); `muted` gives the
// quiet greyed colours of an inactive tab. Draws nothing for an unknown name.
void PaintTabIcon(const Painter& p, const std::string& icon, bool muted);
bool HasTabIcon(const std::string& icon);
std::vector<std::string> TabIconNames();

}  // namespace artgen
