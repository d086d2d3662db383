/*
 * Looks up the painter for an item's category in a fixed table and passes the item on; a new
 * category needs an entry there.
 */
#include "tools/artgen/ItemPainters.hpp"

#include <map>
#include <stdexcept>

namespace artgen {

Look FabricLook(const ItemSpec& item) {
  Look l;
  l.pattern = item.pattern;
  // Must follow the pattern copy, which would overwrite it; 1.0 is the default for items without a
  // patternScale.
  l.pattern.scale = item.Num("patternScale", 1.0);
  return l;
}

void PaintItem(const Painter& p, const ItemSpec& item) {
  using Fn = void (*)(const Painter&, const ItemSpec&);
  static const std::map<std::string, Fn> painters{
      {"bg", PaintBackground},   {"hair", PaintHair},       {"dress", PaintDress},
      {"blouses", PaintBlouse},  {"skirts", PaintSkirt},    {"pants", PaintPants},
      {"tights", PaintTights},   {"shoes", PaintShoes},     {"hats", PaintHat},
      {"bags", PaintBag},        {"glasses", PaintGlasses}, {"accessories", PaintAccessory},
      {"jewelry", PaintJewelry}, {"pets", PaintPet}};
  auto it = painters.find(item.category);
  if (it == painters.end()) throw std::runtime_error("no painter for category " + item.category);
  it->second(p, item);
}

}  // namespace artgen
