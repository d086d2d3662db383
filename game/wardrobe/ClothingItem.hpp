// ClothingItem: one clothing item of the catalogue. A plain record owned by the wardrobe controller's
// `clothes` list; layers, buttons, undo steps, the unlock panel and the ad facade hold shared references.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ClothButton;
class ClothImage;
struct CategoryItem;

struct ClothingItem {
  std::string id;  // "<category>_<number>"; also its settings-store key
  bool unlocked = false;
  bool present = false;
  std::shared_ptr<eng::Sprite> cloth;      // never set
  std::shared_ptr<eng::Sprite> spriteOff;  // button art for the current state
  std::shared_ptr<eng::Sprite> spriteOn;   // button art for the opposite state (pressed look)
  std::string categoryName;
  eng::Ref<ClothButton> btn;        // the list button made for it, if any
  eng::Ref<ClothImage> clothImage;  // the worn layer of its category (none for "bg")
  bool isTakenOn = false;
  CategoryItem* category = nullptr;  // never set
  int price = 50;

  ClothingItem(std::string id, bool unlocked, std::shared_ptr<eng::Sprite> cloth,
               std::shared_ptr<eng::Sprite> spriteOff, std::shared_ptr<eng::Sprite> spriteOn,
               std::string categoryName, int priceS)
      : id(std::move(id)),
        unlocked(unlocked),
        cloth(std::move(cloth)),
        spriteOff(std::move(spriteOff)),
        spriteOn(std::move(spriteOn)),
        categoryName(std::move(categoryName)),
        price(priceS) {}

  // Resource path of the item as worn on the doll.
  std::string GetPath() const { return "stickers/" + categoryName + "/" + id; }
};

using ItemPtr = std::shared_ptr<ClothingItem>;

// The record's name as the wardrobe's callers and logs spell it, beginning with the Cyrillic
// capital Es (U+0421). The Latin name above is the one to type and search for.
using СlothingItem = ClothingItem;

}  // namespace game
