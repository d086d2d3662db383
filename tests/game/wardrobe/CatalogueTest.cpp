// The catalogue's lock rule: stored flags first, otherwise numbers below 6 that are not
// presents start unlocked, and the first decision is stored.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/storage/Prefs.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

// Build puts names and presents on a GameManager and has it turn them into clothes, with a fresh
// settings store installed to hold the lock flags. The lock cases compare the first item and its
// flag afterwards with a table; the other tests look at grouping, malformed names and list
// editing. CreateTestCategories works on the clothes, so it comes after Build.
class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() { gm = h.Create("GM")->AddComponent<game::GameManager>(); }
  // Returns the first item, or null when every name was left out.
  game::ItemPtr Build(std::vector<std::string> names, std::vector<std::string> presents = {}) {
    gm->clotingNames = std::move(names);
    gm->presentsNames = std::move(presents);
    gm->InitStuffByNames();
    return gm->clothes.empty() ? nullptr : gm->clothes.front();
  }
  // Order matters: the store's file lies in the harness's directory, and installedStore takes the
  // store's pointer. Destruction runs backwards, so installedStore goes before the store it points
  // to.
  testing_support::Harness h;
  std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::Open(h.tempDir() / "s.sqlite3");
  testing_support::ScopedService<eng::SettingsStore> installedStore{store.get()};
  game::GameManager* gm;
};

struct LockCase {
  std::string name;
  bool present;
  int stored;  // -1: nothing stored
  bool unlocked;
  int storedAfter;
};

std::ostream& operator<<(std::ostream& os, const LockCase& c) {
  return os << c.name << (c.present ? " present" : "") << " stored " << c.stored;
}

// Test names allow no minus sign, so -1 becomes "_fresh": bags_2 gives "bags_2_present_fresh",
// dress_2 gives "dress_2_stored7".
std::string LockCaseName(const ::testing::TestParamInfo<LockCase>& info) {
  const LockCase& c = info.param;
  return c.name + (c.present ? "_present" : "") +
         (c.stored < 0 ? "_fresh" : "_stored" + std::to_string(c.stored));
}

// CatalogueTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LockRuleTest : public CatalogueTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockRuleTest, DecidesAndStoresOnce) {
  const LockCase& c = GetParam();
  // A fresh case leaves the key absent, since writing -1 would itself count as a stored flag.
  if (c.stored >= 0) eng::Prefs::SetInt(c.name, c.stored);
  auto item = Build({c.name}, c.present ? std::vector<std::string>{c.name} : std::vector<std::string>{});
  ASSERT_TRUE(item);
  EXPECT_EQ(item->unlocked(), c.unlocked);
  EXPECT_EQ(item->present, c.present);
  // With -1 as the default, a decision that was never stored shows up as a mismatch.
  EXPECT_EQ(eng::Prefs::GetInt(c.name, -1), c.storedAfter);
  EXPECT_EQ(item->price, 50);
}

// hair_5 and hair_6 stand on either side of the limit. hair_53 shows that the whole number counts,
// as its first digit alone would unlock it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LockRuleTest,
    ::testing::Values(LockCase{"hair_3", false, -1, true, 1}, LockCase{"hair_4", false, -1, true, 1},
                      LockCase{"hair_8", false, -1, false, 0}, LockCase{"hair_53", false, -1, false, 0},
                      LockCase{"hair_5", false, -1, true, 1}, LockCase{"hair_6", false, -1, false, 0},
                      LockCase{"bags_2", true, -1, false, 0},    // a present below 6 starts locked
                      LockCase{"dress_1", false, 0, false, 0},   // a stored 0 wins
                      LockCase{"dress_9", false, 1, true, 1},    // a stored 1 wins
                      LockCase{"dress_2", false, 7, false, 7}),  // anything but 1 is locked
    LockCaseName);

// hats comes first because hats_2 leads the list, and dress_1 in between does not split it. Items
// stay unsorted: 2, 1, 7.
TEST_F(CatalogueTest, CategoriesFollowFirstAppearanceAndKeepCatalogueOrder) {
  Build({"hats_2", "dress_1", "hats_1", "dress_3", "hats_7"});
  gm->CreateTestCategories();
  ASSERT_EQ(gm->categories.size(), 2u);
  EXPECT_EQ(gm->categories[0]->name, "hats");
  std::vector<std::string> hats;
  for (auto& i : gm->categories[0]->clothes) hats.push_back(i->id);
  EXPECT_EQ(hats, (std::vector<std::string>{"hats_2", "hats_1", "hats_7"}));
  EXPECT_EQ(gm->clothes[0]->GetPath(), "stickers/hats/hats_2");
}

// No underscore, letters for a number and nothing after the underscore each drop only that name;
// hair_12 behind them is still built.
TEST_F(CatalogueTest, MalformedNamesAreLeftOutWithAWarning) {
  Build({"hair", "hair_x", "hair_", "hair_12"});
  ASSERT_EQ(gm->clothes.size(), 1u);
  EXPECT_EQ(gm->clothes[0]->id, "hair_12");
  EXPECT_TRUE(h.log().Contains("Clothing name \"hair_x\" has no number; the item is left out"));
}

// Nothing precedes the underscore in "_2", so the item's categoryName and the name of the category
// holding it differ.
TEST_F(CatalogueTest, EmptyCategoryIsRenamedButKeepsItsCategory) {
  Build({"_2", "hats_1"});
  gm->CreateTestCategories();
  EXPECT_EQ(gm->clothes[0]->categoryName, "whtat is that");
  EXPECT_EQ(gm->categories[0]->name, "");
  EXPECT_EQ(gm->categories[0]->clothes.size(), 1u);
}

// Each name's number equals its index, so after entry 116 goes, dress_117 slides into its place
// and 119 of 120 remain.
TEST_F(CatalogueTest, DevelopmentCommandsEditTheLists) {
  std::vector<std::string> names;
  for (int i = 0; i < 120; ++i) names.push_back("dress_" + std::to_string(i));
  gm->clotingNames = names;
  gm->remove116();
  EXPECT_EQ(gm->clotingNames.size(), 119u);
  EXPECT_EQ(gm->clotingNames[116], "dress_117");
}

}  // namespace
