// CategoryItem: one clothing category with its items and its tab art.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.hpp"
#include "game/wardrobe/ClothingItem.hpp"

namespace game {

struct CategoryItem {
  bool unlocked = false;  // set when built; never read
  std::string name;
  std::vector<ItemPtr> clothes;      // in catalogue order
  std::shared_ptr<eng::Sprite> on;   // "categories/<name>_on": something of it is worn
  std::shared_ptr<eng::Sprite> off;  // "categories/<name>_off": nothing of it is worn

  CategoryItem(bool unlocked, std::string name) : unlocked(unlocked), name(std::move(name)) {}
};

using CategoryPtr = std::shared_ptr<CategoryItem>;

}  // namespace game
