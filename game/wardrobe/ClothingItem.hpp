// ClothingItem: one clothing item of the catalogue, as the wardrobe screen shows it. A record
// owned by the wardrobe controller's `clothes` list; layers, buttons, the unlock panel and the
// ad facade hold shared references. Whether it is unlocked and whether it is worn are the game
// model's (its unlock flags and the session's outfit): the record only reads them.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ClothButton;
class ClothImage;
class GameModel;
struct CategoryItem;

struct ClothingItem {
  std::string id;  // "<category>_<number>"; also its settings-store key
  bool present = false;
  std::shared_ptr<eng::Sprite> spriteOff;  // button art for the current state
  std::shared_ptr<eng::Sprite> spriteOn;   // button art for the opposite state (pressed look)
  std::string categoryName;
  eng::Ref<ClothButton> btn;         // the list button made for it, if any
  eng::Ref<ClothImage> clothImage;   // the worn layer of its category (none for "bg")
  CategoryItem* category = nullptr;  // never set
  int price = 50;
  const GameModel* model = nullptr;  // whose flags and outfit it reads; none: locked, not worn

  ClothingItem(std::string id, std::string categoryName, const GameModel* model, int price = 50)
      : id(std::move(id)), categoryName(std::move(categoryName)), price(price), model(model) {}

  // The stored unlock flag.
  bool unlocked() const;
  // Worn on the layer of its category.
  bool isTakenOn() const;

  // Resource path of the item as worn on the doll.
  std::string GetPath() const { return "stickers/" + categoryName + "/" + id; }
};

using ItemPtr = std::shared_ptr<ClothingItem>;

// The record's name as the wardrobe's callers and logs spell it, beginning with the Cyrillic
// capital Es (U+0421). The Latin name above is the one to type and search for.
using СlothingItem = ClothingItem;

}  // namespace game
