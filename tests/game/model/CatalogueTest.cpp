// The catalogue data: what it must hold, and the errors of a broken file.
#include "game/model/Catalogue.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.hpp"
#include "tests/support/TempDir.hpp"

namespace {

// The starting point of the broken cases. Each case changes a single key of it, so the error has
// to be about that key. A key that a new case is to remove must be present here.
nlohmann::json Minimal() {
  return nlohmann::json::parse(R"({
    "clotingNames": ["hair_1", "dress_1"], "presentsNames": [], "girls": ["girl_1"], "defaultHair": ["hair_1"],
    "categoriesOrder": ["hair", "dress"], "stages": [["dress"], ["hair"]], "layerOrder": ["dress", "hair"]})");
}

TEST(CatalogueDataTest, TheShippedCatalogueHoldsTheWardrobesShape) {
  game::Catalogue c;
  std::string error;
  ASSERT_TRUE(game::Catalogue::Load(eng::Resources::Root() / "catalogue.json", c, error)) << error;
  EXPECT_EQ(c.categoriesOrder.size(), c.layerOrder.size()) << "one worn layer per category";
  ASSERT_EQ(c.stages.size(), 4u) << "one stage per building";
  EXPECT_EQ(c.stages[0], (std::vector<std::string>{"dress", "tights", "pants", "skirts", "blouses", "shoes"}));
  EXPECT_EQ(c.layerOrder.front(), "bg");
  // Equal lengths let a girl's index also pick her default hair.
  EXPECT_EQ(c.girls.size(), c.defaultHair.size());
  // Indices count from zero, so the fifth girl is 4; an unknown name gives -1, which callers must
  // check before using it as an index.
  EXPECT_EQ(c.GirlIndex("girl_5"), 4);
  EXPECT_EQ(c.GirlIndex("nobody"), -1);
}

struct BrokenCase {
  const char* name;
  const char* key;
  nlohmann::json value;  // null: the key is removed
  const char* message;
};

class CatalogueBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(CatalogueBrokenTest, IsRefusedNamingTheKey) {
  const BrokenCase& c = GetParam();
  nlohmann::json data = Minimal();
  // A nullptr in the case table becomes a JSON null and stands for "remove the key", so this table
  // cannot express a key that is present but holds null.
  if (c.value.is_null()) {
    data.erase(c.key);
  } else {
    data[c.key] = c.value;
  }
  game::Catalogue out;
  // Filled beforehand so that a load which fails after writing part of its result would be
  // noticed.
  out.girls = {"kept"};
  std::string error;
  EXPECT_FALSE(game::Catalogue::FromJson(data, out, error));
  EXPECT_NE(error.find(c.message), std::string::npos) << error;
  EXPECT_EQ(out.girls, std::vector<std::string>{"kept"}) << "a refused catalogue changes nothing";
}

// Braces build JSON arrays here: {"girl_1", 5} is a list with a number among its names, and
// {"dress"} is a list holding a plain string where a stage's own list belongs. A key of the wrong
// type, like the text in layerOrder, is reported as missing. The last argument turns each case's
// name into part of the test's name, so names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueBrokenTest,
    ::testing::Values(BrokenCase{"MissingItems", "clotingNames", nullptr, "\"clotingNames\" is missing"},
                      BrokenCase{"NumberAmongNames", "girls", {"girl_1", 5}, "\"girls\" holds a value"},
                      BrokenCase{"StagesNotLists", "stages", {"dress"}, "\"stages\" holds a stage"},
                      BrokenCase{"EmptyStage", "stages", {nlohmann::json::array()}, "\"stages\" holds a stage"},
                      BrokenCase{"LayerOrderIsText", "layerOrder", "dress", "\"layerOrder\" is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueDataTest, AFileThatIsNotJsonIsRefusedWithItsName) {
  testing_support::TempDir dir;
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before Load reads it.
  std::ofstream(dir.path() / "catalogue.json") << "{ not json";
  game::Catalogue c;
  std::string error;
  EXPECT_FALSE(game::Catalogue::Load(dir.path() / "catalogue.json", c, error));
  EXPECT_NE(error.find("catalogue.json"), std::string::npos) << error;
}

}  // namespace
