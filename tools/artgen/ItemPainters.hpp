// Painters of the worn items, one per category. Each draws one item into the 640 x 1320
// doll box (backgrounds: into the 1080 x 1920 screen) from its parameters.
#pragma once

#include "tools/artgen/ArtData.hpp"
#include "tools/artgen/Painter.hpp"

namespace artgen {

void PaintBlouse(const Painter& p, const ItemSpec& item);
void PaintDress(const Painter& p, const ItemSpec& item);
void PaintSkirt(const Painter& p, const ItemSpec& item);
void PaintPants(const Painter& p, const ItemSpec& item);
void PaintTights(const Painter& p, const ItemSpec& item);
void PaintShoes(const Painter& p, const ItemSpec& item);
void PaintHair(const Painter& p, const ItemSpec& item);
void PaintHat(const Painter& p, const ItemSpec& item);
void PaintGlasses(const Painter& p, const ItemSpec& item);
void PaintBag(const Painter& p, const ItemSpec& item);
void PaintAccessory(const Painter& p, const ItemSpec& item);
void PaintJewelry(const Painter& p, const ItemSpec& item);
void PaintPet(const Painter& p, const ItemSpec& item);
void PaintBackground(const Painter& p, const ItemSpec& item);

// Dispatches on the item's category. Throws for an unknown category.
void PaintItem(const Painter& p, const ItemSpec& item);

// The fabric look of an item: its pattern, sized for the doll.
Look FabricLook(const ItemSpec& item);

}  // namespace artgen
