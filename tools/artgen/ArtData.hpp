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

struct ItemSpec {
  std::string category;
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
  std::vector<std::vector<std::string>> stages_;
};

}  // namespace artgen
