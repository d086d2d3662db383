/*
 * Loads the art parameters from JSON into one ArtData and answers lookups by name or id. The order
 * inside Load matters: palettes come first because items resolve their colour names through Way
 * and Hair, girls come before the wardrobe that is checked against their number, and the category
 * list comes before the item files it names. Default hair is checked last, when the ids of all
 * categories are known.
 */
#include "tools/artgen/ArtData.hpp"
#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <stdexcept>

namespace artgen {

namespace {
nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  try {
    return nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    // The parser's message doesn't name the file, so it is wrapped with the path in front.
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}
// "#RRGGBB": Hex() turns anything else into magenta, which would pass unnoticed on a card.
bool IsHexColour(const std::string& s) {
  // The length is tested first, so s[0] and begin() + 1 are valid even for an empty string. The
  // lambda takes unsigned char because isxdigit is undefined for negative values.
  return s.size() == 7 && s[0] == '#' &&
         std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}
}  // namespace

// A missing key and a value of another type both give the default, without an error; Num does the
// same, so a number written as "3" in quotes is ignored.
std::string ItemSpec::Str(const char* key, const std::string& def) const {
  auto it = params.find(key);
  return it != params.end() && it->is_string() ? it->get<std::string>() : def;
}

double ItemSpec::Num(const char* key, double def) const {
  auto it = params.find(key);
  return it != params.end() && it->is_number() ? it->get<double>() : def;
}

// Only a JSON true counts: 1 or "true" reads as false.
bool ItemSpec::Flag(const char* key) const {
  auto it = params.find(key);
  return it != params.end() && it->is_boolean() && it->get<bool>();
}

const Colorway& ArtData::Way(const std::string& name) const {
  auto it = colorways_.find(name);
  if (it == colorways_.end()) throw std::runtime_error("unknown colourway " + name);
  return it->second;
}

Rgb ArtData::Hair(const std::string& name) const {
  auto it = hair_.find(name);
  if (it == hair_.end()) throw std::runtime_error("unknown hair colour " + name);
  return it->second;
}

// Linear search; the pointer leads into items_ and is valid only as long as that list is. Unlike
// Way, Hair and Category, an unknown name gives null instead of an exception.
const ItemSpec* ArtData::Find(const std::string& id) const {
  for (const auto& i : items_)
    if (i.id == id) return &i;
  return nullptr;
}

const CategorySpec& ArtData::Category(const std::string& name) const {
  auto it = categoryArt_.find(name);
  if (it == categoryArt_.end()) throw std::runtime_error("unknown category " + name);
  return it->second;
}

ArtData ArtData::Load(const std::filesystem::path& dir) {
  ArtData d;
  const auto pal = ReadJson(dir / "palettes.json");
  // Each colourway is an array in the order base, second, accent; at() throws when fewer than
  // three are given.
  for (const auto& [name, v] : pal.at("colorways").items())
    d.colorways_[name] = {Hex(v.at(0).get<std::string>()), Hex(v.at(1).get<std::string>()),
                          Hex(v.at(2).get<std::string>())};
  for (const auto& [name, v] : pal.at("hair").items()) d.hair_[name] = Hex(v.get<std::string>());
  d.underwear = Hex(pal.at("underwear").get<std::string>());
  d.lashes = Hex(pal.at("lashes").get<std::string>());
  d.mouth = Hex(pal.at("mouth").get<std::string>());

  const auto girls = ReadJson(dir / "girls.json");
  for (const auto& g : girls.at("girls")) {
    GirlSpec s;
    s.name = g.at("name");
    s.skin = Hex(g.at("skin").get<std::string>());
    s.eyes = Hex(g.at("eyes").get<std::string>());
    s.browColor = Hex(g.at("browColor").get<std::string>());
    s.blush = Hex(g.at("blush").get<std::string>());
    s.brows = g.at("brows");
    s.mouth = g.at("mouth");
    s.freckles = g.at("freckles");
    // The outfit alone may be left out; the keys read with at() are required.
    s.outfit = g.value("outfit", std::vector<std::string>{});
    d.girls_.push_back(s);
  }

  const auto diff = ReadJson(dir / "finddiff.json");
  for (const auto& e : diff.at("pairs")) {
    DiffPairSpec s{e.at("scene"), e.value("seed", 1u), e.value("differences", 6)};
    if (s.differences < 5 || s.differences > 7)
      throw std::runtime_error("finddiff.json: 5 to 7 differences per pair");
    d.diffPairs_.push_back(s);
  }

  const auto wardrobe = ReadJson(dir / "wardrobe.json");
  d.categories_ = wardrobe.at("categories").get<std::vector<std::string>>();
  d.stages_ = wardrobe.at("stages").get<std::vector<std::vector<std::string>>>();
  d.layerOrder_ = wardrobe.at("layerOrder").get<std::vector<std::string>>();
  d.defaultHair_ = wardrobe.at("defaultHair").get<std::vector<std::string>>();
  // Default hair is matched to girls by position, so the two lists must be equally long.
  if (d.defaultHair_.size() != d.girls_.size())
    throw std::runtime_error("wardrobe.json: one default hair per girl of girls.json");
  for (const auto& cat : d.categories_) {
    bool staged = false, layered = false;
    // A category must appear in at least one stage and also in layerOrder.
    for (const auto& stage : d.stages_) staged = staged || std::count(stage.begin(), stage.end(), cat) > 0;
    layered = std::count(d.layerOrder_.begin(), d.layerOrder_.end(), cat) > 0;
    if (!staged || !layered)
      throw std::runtime_error("wardrobe.json: category " + cat + " needs a stage and a place in layerOrder");
  }

  // Shared by all categories, so it serves the duplicate check, the presents and the default hair.
  std::set<std::string> ids;
  for (const auto& cat : d.categories_) {
    const auto file = dir / "items" / (cat + ".json");
    const auto j = ReadJson(file);
    CategorySpec& art = d.categoryArt_[cat];
    try {
      // Without a "category" entry every field takes its default. Defaults chain: a category
      // "boots" with painter "shoes" and no icon gets the icon "shoes".
      const auto spec = j.value("category", nlohmann::json::object());
      art.name = cat;
      art.painter = spec.value("painter", cat);
      art.icon = spec.value("icon", art.painter);
      const std::string card = spec.value("card", "#F5EEF8");
      if (!IsHexColour(card)) throw std::runtime_error("card colour '" + card + "' is not #RRGGBB");
      art.card = Hex(card);
      art.cardShows = spec.value("cardShows", "");
    } catch (const std::exception& e) {
      throw std::runtime_error(file.string() + ": category: " + e.what());
    }
    for (const auto& e : j.at("items")) {
      ItemSpec s;
      s.category = cat;
      s.painter = art.painter;
      s.number = e.at("n");
      s.id = cat + "_" + std::to_string(s.number);
      // insert() reports false for an id already present, which happens when two entries of a
      // category share the same "n".
      if (!ids.insert(s.id).second) throw std::runtime_error(file.string() + ": duplicate item " + s.id);
      s.shape = e.value("shape", "");
      const std::string colors = e.value("colors", "rose");
      // The painter decides here, not the category's name, so any category drawn by "hair" must
      // name hair colours. A missing "colors" means "rose" in either branch and must then exist in
      // the palette used.
      if (art.painter == "hair") {  // hair takes the hair colours of the palette
        const Rgb h = d.Hair(colors);
        const Colorway& tie = d.Way(e.value("tie", "rose"));
        // The second colour is derived from the hair itself; the tie's colourway lends only its
        // accent.
        s.colors = {h, Lighter(h, 0.35), tie.accent};
      } else {
        s.colors = d.Way(colors);
      }
      s.pattern.kind = PatternKindFromName(e.value("pattern", "plain"));
      // Needs s.colors to be set already, as the pattern falls back on its second colour. A named
      // patternColor contributes its accent.
      s.pattern.color = e.contains("patternColor") ? d.Way(e.at("patternColor")).accent : s.colors.second;
      // The whole entry is kept, so painters can read further keys through Str, Num and Flag.
      s.params = e;
      d.items_.push_back(std::move(s));
    }
    if (j.contains("presents"))
      for (int n : j.at("presents")) {
        // Presents are bare item numbers of this same file: 3 in the file of "hat" means "hat_3".
        // Its items have to be registered by now for the check to find them.
        const std::string id = cat + "_" + std::to_string(n);
        if (!ids.count(id)) throw std::runtime_error(file.string() + ": present " + id + " is not an item");
        d.presents_.push_back(id);
      }
  }
  for (const auto& hair : d.defaultHair_)
    if (!ids.count(hair)) throw std::runtime_error("wardrobe.json: default hair " + hair + " is not an item");
  return d;
}

}  // namespace artgen
