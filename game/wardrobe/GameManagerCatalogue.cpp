// GameManager: building the catalogue from the item names and the stored unlock flags.
#include <algorithm>
#include <charconv>

#include "engine/assets/Resources.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {
namespace {

// "hair_12" gives "hair" and "12", and "a__b" gives "a", an empty part and "b". An empty string
// gives one empty part, so the result has at least one element.
std::vector<std::string> SplitAtUnderscores(const std::string& s) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t pos = s.find('_', start);
    parts.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
    if (pos == std::string::npos) break;
    start = pos + 1;
  }
  return parts;
}

}  // namespace

// Appends one group of category names per stage; the position in categoryScrolls is the stage
// number SetStage uses.
void GameManager::InitCatOrderList() {
  for (const auto& group : Model(*this).catalogue.stages) categoryScrolls.push_back(group);
}

// Makes an item from a name such as "hair_12": the first part is the category and the second the
// number. Further parts are ignored for both but stay in the id. A name that does not parse gives
// null, which InitStuffByNames leaves out.
ItemPtr GameManager::BuildItem(const std::string& x) {
  std::vector<std::string> parts = SplitAtUnderscores(x);
  int number = 0;
  if (parts.size() < 2) {
    eng::Log::Warning("Clothing name \"" + x + "\" has no number; the item is left out");
    return nullptr;
  }
  const std::string& digits = parts[1];
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Parsing must use up the whole part: "12a" stops at the "a" and is rejected rather than read as
  // 12.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    eng::Log::Warning("Clothing name \"" + x + "\" has no number; the item is left out");
    return nullptr;
  }
  // presentsNames has to be filled before this runs, or a present numbered below 6 would be
  // treated as an ordinary starting item.
  bool present = std::find(presentsNames.begin(), presentsNames.end(), x) != presentsNames.end();
  // Items numbered below 6 start unlocked on a fresh device, unless they are presents.
  Model(*this).unlocks.IsUnlocked(x, number < 6 && !present);
  auto item = std::make_shared<ClothingItem>(x, parts[0], &Model(*this));
  item->present = present;
  return item;
}

void GameManager::InitStuffByNames() {
  // The scene may list the items itself; otherwise they come from the catalogue data.
  const Catalogue& catalogue = Model(*this).catalogue;
  // The catalogue's presents are used only when the scene lists neither items nor presents. A
  // scene with its own items must name its own presents too.
  if (clotingNames.empty()) {
    clotingNames = catalogue.itemNames;
    if (presentsNames.empty()) presentsNames = catalogue.presentsNames;
  }
  clothes.clear();
  clothButtons.clear();
  for (const std::string& x : clotingNames)
    if (ItemPtr item = BuildItem(x)) clothes.push_back(std::move(item));
}

// Categories come out in the order in which they first appear among the items. Start later moves
// the tabs into table order.
void GameManager::CreateTestCategories() {
  std::vector<std::string> names;
  for (auto& item : clothes) {
    if (item->id.find('_') == std::string::npos) continue;
    if (std::find(names.begin(), names.end(), item->categoryName) == names.end())
      names.push_back(item->categoryName);
  }
  for (const std::string& c : names) {
    auto cat = std::make_shared<CategoryItem>(true, c);
    for (auto& item : clothes)
      if (item->categoryName == c) cat->clothes.push_back(item);
    cat->off = eng::Resources::LoadSprite("categories/" + c + "_off");
    cat->on = eng::Resources::LoadSprite("categories/" + c + "_on");
    categories.push_back(cat);
    if (categoryButtonTemplate) {
      eng::GameObject* tabObject = engine().Instantiate(categoryButtonTemplate->gameObject(),
                                                        categoryButtonTemplate->gameObject().parent());
      tabObject->SetName(c);  // a findable path for scripts and tests
      auto* tab = tabObject->GetComponent<CategoryButton>();
      tab->Init(cat);
      tabObject->SetActive(true);
      categoryButtons.emplace_back(tab);
    }
  }
  for (auto& item : clothes)
    if (item->categoryName.empty()) item->categoryName = "whtat is that";
}

void GameManager::remove116() {
  // Removes index 116, the 117th name, so the list needs at least 117 entries. Items already built
  // are not affected.
  if (clotingNames.size() > 116) clotingNames.erase(clotingNames.begin() + 116);
}

// Appends the sprite names without checking for duplicates. Items take their present flag when
// built, so only later builds see these names.
void GameManager::grabpresntnames() {
  for (auto& s : presnents)
    if (s) presentsNames.push_back(s->name);
}

}  // namespace game
