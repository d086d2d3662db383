// Item buttons and category tabs: the pastel cards of the wardrobe's lists.
#pragma once

#include <string>

#include "tools/artgen/ArtData.hpp"
#include "tools/artgen/Canvas.hpp"

namespace artgen {

constexpr int kCardSize = 220;
constexpr int kTabSize = 150;

// The item's card from its worn art: the art cropped to its visible pixels and scaled
// into the card. `on` adds the accent ring and the tick of a worn item.
void PaintItemCard(Canvas& card, const Canvas& worn, const ItemSpec& item, bool on);

// The tab of a category; `on` is the full-colour look with an accent dot.
void PaintCategoryTab(Canvas& tab, const std::string& category, bool on);

}  // namespace artgen
