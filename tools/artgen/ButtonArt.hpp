// Item buttons and category tabs: the pastel cards of the wardrobe's lists.
#pragma once

#include <string>

#include "tools/artgen/ArtData.hpp"
#include "tools/artgen/Canvas.hpp"

namespace artgen {

constexpr int kCardSize = 220;
constexpr int kTabSize = 150;

// The item's card from its worn art, in its category's card colour: the art cropped as the
// category's card look says and scaled into the card. `on` adds the accent ring and the tick
// of a worn item.
void PaintItemCard(Canvas& card, const Canvas& worn, const CategorySpec& category, bool on);

// The tab of a category with its icon; `on` is the full-colour look with an accent dot.
void PaintCategoryTab(Canvas& tab, const CategorySpec& category, bool on);

}  // namespace artgen
