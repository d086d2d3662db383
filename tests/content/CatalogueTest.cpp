// The catalogue data the wardrobe reads, and the art behind every item and tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "tests/content/ContentFiles.hpp"

namespace content_test {
namespace {

const std::vector<std::string> kDefaultHair{"hair_3",  "hair_4",  "hair_8",  "hair_13",
                                            "hair_25", "hair_53", "hair_29", "hair_55"};

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    data = LoadJson("catalogue.json");
    ASSERT_TRUE(data.is_object()) << "catalogue.json missing or unreadable in " << ContentDir();
    for (const auto& n : data.at("clotingNames")) names.push_back(n.get<std::string>());
    for (const auto& c : data.at("categoriesOrder")) categories.push_back(c.get<std::string>());
    ASSERT_FALSE(categories.empty());
  }
  static std::string CategoryOf(const std::string& id) { return id.substr(0, id.find('_')); }
  static int NumberOf(const std::string& id) { return std::stoi(id.substr(id.find('_') + 1)); }
  nlohmann::json data;
  std::vector<std::string> names;
  std::vector<std::string> categories;  // tab order, as the art data lists them
};

// The one place the shipped categories are spelled out is tests/content/shipped-categories.txt:
// every other test takes them from the catalogue, so adding a category is a change of the art
// data and of that list, no code.
std::vector<std::string> ShippedCategories() {
  std::ifstream in(std::filesystem::path(WT_SOURCE_DIR) / "tests/content/shipped-categories.txt");
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.push_back(line);
  return out;
}

TEST_F(Catalogue, ShipsTheListedCategoriesInTabOrder) {
  const std::vector<std::string> shipped = ShippedCategories();
  ASSERT_FALSE(shipped.empty()) << "tests/content/shipped-categories.txt missing or empty";
  EXPECT_EQ(categories, shipped);
}

TEST_F(Catalogue, HasEnoughItemsWithWellFormedUniqueIdsInEveryCategory) {
  EXPECT_GE(names.size(), 300u);
  const std::regex form("^([a-z]+)_([0-9]+)$");
  std::set<std::string> seen;
  std::map<std::string, int> perCategory;
  for (const auto& id : names) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(id, m, form)) << id;
    EXPECT_TRUE(seen.insert(id).second) << "duplicate " << id;
    ++perCategory[m[1]];
  }
  for (const auto& cat : categories) EXPECT_GT(perCategory[cat], 0) << "no item of " << cat;
  EXPECT_EQ(perCategory.size(), categories.size()) << "items of an unknown category";
}

TEST_F(Catalogue, ListsItemsInTabOrderWithDefaultHairs) {
  size_t lastCategory = 0;
  for (const auto& id : names) {
    const auto pos = std::find(categories.begin(), categories.end(), CategoryOf(id)) - categories.begin();
    EXPECT_GE(static_cast<size_t>(pos), lastCategory) << id << " is out of tab order";
    lastCategory = pos;
  }
  for (const auto& hair : kDefaultHair)
    EXPECT_NE(std::find(names.begin(), names.end(), hair), names.end()) << hair;
}

TEST_F(Catalogue, EveryCategoryHasStarterItemsAndPresentsAreLaterItems) {
  std::set<std::string> presents;
  for (const auto& p : data.at("presentsNames")) presents.insert(p.get<std::string>());
  EXPECT_GE(presents.size(), 5u);
  for (const auto& p : presents) {
    EXPECT_NE(std::find(names.begin(), names.end(), p), names.end()) << "present " << p << " is no item";
    EXPECT_GE(NumberOf(p), 6) << "present " << p << " would shadow a starter item";
  }
  // Items numbered below 6 start unlocked on a new device: a new player needs several.
  std::map<std::string, int> starters;
  for (const auto& id : names)
    if (NumberOf(id) < 6 && !presents.count(id)) ++starters[CategoryOf(id)];
  for (const auto& cat : categories) EXPECT_GE(starters[cat], 3) << cat;
}

TEST_F(Catalogue, EveryItemHasItsWornLayerAndBothButtons) {
  for (const auto& id : names) {
    const std::string cat = CategoryOf(id);
    const bool bg = cat == "bg";
    // The id carries its category, which is also the folder: hair_3 is read from
    // stickers/hair/hair_3.png. Backgrounds fill the 1080 x 1920 canvas, while the other layers
    // share the 640 x 1320 doll box with the girls.
    const auto worn = ReadPngInfo(SpriteFile("stickers/" + cat + "/" + id));
    ASSERT_TRUE(worn) << id;
    EXPECT_EQ(worn->width, bg ? 1080 : 640) << id;
    EXPECT_EQ(worn->height, bg ? 1920 : 1320) << id;
    EXPECT_TRUE(worn->rgba) << id;
    for (const char* state : {"_on", "_off"}) {
      const auto button = ReadPngInfo(SpriteFile("BTNSSTICKERS/" + cat + "/" + id + state));
      ASSERT_TRUE(button) << id << state;
      EXPECT_EQ(button->width, 220) << id << state;
      EXPECT_EQ(button->height, 220) << id << state;
    }
  }
}

TEST_F(Catalogue, EveryCategoryHasBothTabs) {
  for (const auto& cat : categories)
    for (const char* state : {"_on", "_off"}) {
      const auto tab = ReadPngInfo(SpriteFile("categories/" + cat + state));
      ASSERT_TRUE(tab) << cat << state;
      EXPECT_EQ(tab->width, 150);
      EXPECT_EQ(tab->height, 150);
    }
}

// A card's colour is its category's data ("category": {"card": ...} in the item file, a soft
// lilac when the file names none): the card's rim, between its outline and the picture, is that
// colour.
TEST_F(Catalogue, ItemCardsTakeTheirCategorysCardColour) {
  for (const auto& cat : categories) {
    std::ifstream in(std::filesystem::path(WT_SOURCE_DIR) / "content/art/items" / (cat + ".json"));
    const auto items = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(items.is_object()) << cat;
    const std::string hex = items.value("category", nlohmann::json::object()).value("card", "#F5EEF8");
    const int want[3] = {std::stoi(hex.substr(1, 2), nullptr, 16), std::stoi(hex.substr(3, 2), nullptr, 16),
                         std::stoi(hex.substr(5, 2), nullptr, 16)};
    const auto first =
        std::find_if(names.begin(), names.end(), [&](auto& id) { return CategoryOf(id) == cat; });
    ASSERT_NE(first, names.end()) << cat;
    const auto card = ReadPixels(SpriteFile("BTNSSTICKERS/" + cat + "/" + *first + "_off"));
    ASSERT_TRUE(card) << *first;
    const uint8_t* px = card->At(12, card->height / 2);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(px[c], want[c], 2) << *first << " channel " << c << ", card " << hex;
  }
}

TEST_F(Catalogue, GirlsShareTheDollBox) {
  ASSERT_EQ(data.at("girls").size(), 8u);
  for (const auto& g : data.at("girls")) {
    const auto girl = ReadPngInfo(SpriteFile("girls/" + g.get<std::string>()));
    ASSERT_TRUE(girl) << g;
    EXPECT_EQ(girl->width, 640);
    EXPECT_EQ(girl->height, 1320);
  }
}

// A worn layer must leave the rest of the doll box clear: a layer painted over the
// whole box would hide the girl.
TEST_F(Catalogue, WornLayersAreMostlyTransparent) {
  for (const auto& id : names) {
    // The coverage limits are for layers in the doll box; a background is as large as the canvas.
    if (CategoryOf(id) == "bg") continue;
    const auto px = ReadPixels(SpriteFile("stickers/" + CategoryOf(id) + "/" + id));
    ASSERT_TRUE(px) << id;
    size_t opaque = 0;
    // Alpha is the fourth byte of each pixel, so the index runs 3, 7, 11 and so on. Any alpha
    // above 0 counts as covered, soft edges included.
    for (size_t i = 3; i < px->rgba.size(); i += 4) opaque += px->rgba[i] > 0;
    // For a 640 x 1320 layer of 844800 pixels, the limits ask for at least 423 covered pixels and
    // fewer than 422400.
    const double share = double(opaque) / (px->width * px->height);
    EXPECT_GT(share, 0.0005) << id << " is empty";
    EXPECT_LT(share, 0.5) << id << " covers the doll box";
  }
}

}  // namespace
}  // namespace content_test
