// Catalogue: what the wardrobe offers, read from the generated catalogue data
// ("catalogue.json" in the content folder): the item names in catalogue order, the presents,
// the girls and their default hairs, the tab order of the categories, the stage groups (the
// tabs each building shows) and the stacking order of the worn layers. Adding a category is
// a change of the art data only.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace game {

struct Catalogue {
  std::vector<std::string> itemNames;            // "<category>_<number>", catalogue order
  std::vector<std::string> presentsNames;        // item ids handed out only as presents
  std::vector<std::string> girls;                // girl names, by girl index
  std::vector<std::string> defaultHair;          // default hair item id, by girl index
  std::vector<std::string> categoriesOrder;      // on-screen order of the tabs
  std::vector<std::vector<std::string>> stages;  // tabs of each stage, by stage number
  std::vector<std::string> layerOrder;           // worn layers, bottom first

  // Reads the catalogue from parsed data. False with `error` naming the key when a list is
  // missing or holds something other than strings.
  static bool FromJson(const nlohmann::json& data, Catalogue& out, std::string& error);
  // Reads the catalogue file. False with `error` naming the file and the key.
  static bool Load(const std::filesystem::path& file, Catalogue& out, std::string& error);

  // The index of a girl by name, or -1.
  int GirlIndex(const std::string& name) const;
  bool empty() const { return itemNames.empty(); }
};

}  // namespace game
