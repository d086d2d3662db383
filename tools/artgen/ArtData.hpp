// The parameter data of the art, read from content/art: palettes, girls and the
// per-category item lists that the painters turn into pictures.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/artgen/Color.hpp"
#include "tools/artgen/Pattern.hpp"

namespace artgen {

struct Colorway {
  Rgb base, second, accent;
};

struct GirlSpec {
  std::string name;
  Rgb skin, eyes, browColor, blush;
  std::string brows, mouth;
  bool freckles = false;
  std::vector<std::string> outfit;  // items shown on the review sheet of all girls
};

// How a category's items and tab are drawn, from the "category" entry of its item file.
// Every field has a default, so a new category can be art data alone.
struct CategorySpec {
  std::string name;
  std::string painter;    // painter of the worn items; default: the category's own name
  std::string icon;       // pictogram of the tab; default: the painter's name
  Rgb card;               // soft colour of the item cards; default #F5EEF8
  std::string cardShows;  // what a card shows of the item (ItemPainters.hpp); default: the painter's
};

struct ItemSpec {
  std::string category;
  std::string painter;  // the category's painter
  int number = 0;
  std::string id;  // category + "_" + number
  std::string shape;
  Colorway colors;
  Pattern pattern;
  nlohmann::json params;  // every key of the entry, for the painter's own options

  std::string Str(const char* key, const std::string& def = "") const;
  double Num(const char* key, double def) const;
  bool Flag(const char* key) const;
};

struct DiffPairSpec {
  std::string scene;
  unsigned seed = 1;
  int differences = 6;
};

class ArtData {
 public:
  // Reads every file; throws std::runtime_error naming the file on bad data.
  static ArtData Load(const std::filesystem::path& artDir);

  const Colorway& Way(const std::string& name) const;
  Rgb Hair(const std::string& name) const;
  const std::vector<GirlSpec>& Girls() const { return girls_; }
  const std::vector<ItemSpec>& Items() const { return items_; }
  const ItemSpec* Find(const std::string& id) const;
  const std::vector<std::string>& Presents() const { return presents_; }
  const std::vector<DiffPairSpec>& DiffPairs() const { return diffPairs_; }
  // The wardrobe's shape, from wardrobe.json: the tab order of the categories (the catalogue
  // lists items in this order), the tabs of each stage, the stacking order of the worn layers
  // (bottom first, "bg" the screen background) and the default hair of each girl.
  const std::vector<std::string>& Categories() const { return categories_; }
  // The art of a category of Categories(); throws for another name.
  const CategorySpec& Category(const std::string& name) const;
  const std::vector<std::vector<std::string>>& Stages() const { return stages_; }
  const std::vector<std::string>& LayerOrder() const { return layerOrder_; }
  const std::vector<std::string>& DefaultHair() const { return defaultHair_; }
  Rgb underwear, lashes, mouth;

 private:
  std::map<std::string, Colorway> colorways_;
  std::map<std::string, Rgb> hair_;
  std::vector<GirlSpec> girls_;
  std::vector<ItemSpec> items_;
  std::vector<std::string> presents_;
  std::vector<DiffPairSpec> diffPairs_;
  std::vector<std::string> categories_, layerOrder_, defaultHair_;
  std::map<std::string, CategorySpec> categoryArt_;
  std::vector<std::vector<std::string>> stages_;
};

}  // namespace artgen
