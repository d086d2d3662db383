// Painters of the worn items. Each draws one item into the 640 x 1320 doll box (the
// background painter: into the 1080 x 1920 screen) from its parameters. A category names
// its painter in its item file; categories may share one.
#pragma once

#include <string>
#include <vector>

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

// What an item card shows of the worn art.
enum class CardShows {
  Whole,        // the visible pixels, fitted into the card
  OnePair,      // the left one of a pair (shoes, socks, earrings), so it shows large
  SceneMiddle,  // a square from the lower middle of a full-screen scene
  OnHead,       // the item over a faint head and shoulders (hair)
};

struct PainterKind {
  void (*paint)(const Painter&, const ItemSpec&);
  bool fullScreen;      // draws the whole 1080 x 1920 screen, not the doll box
  CardShows cardShows;  // the card's default for the categories it paints
};

// The painter of that name, or null.
const PainterKind* FindPainter(const std::string& name);
// The card look named in a category's data ("whole", "onePair", "sceneMiddle", "onHead"), or
// the painter's default for an empty name. Throws for an unknown name.
CardShows CardShowsOf(const CategorySpec& category);
// Throws, naming the category and the choices, when a category names a painter, a tab icon or
// a card look that does not exist.
void CheckCategoryArt(const ArtData& data);

// Paints the item with its category's painter. Throws for an unknown painter.
void PaintItem(const Painter& p, const ItemSpec& item);

// The fabric look of an item: its pattern, sized for the doll.
Look FabricLook(const ItemSpec& item);

}  // namespace artgen
