// Unlock flags through the model: the first decision is stored and kept, an unlock is never
// undone by a later default, and "del prefs" gives a fresh device.
#include "game/model/Unlocks.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Prefs.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

class UnlocksTest : public ::testing::Test {
 protected:
  UnlocksTest() {
    unlocks.unlocked.Add([this](const std::string& id) { events.push_back(id); });
  }

  std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::InMemory();
  testing_support::ScopedService<eng::SettingsStore> installedStore{store.get()};
  game::Unlocks unlocks;
  std::vector<std::string> events;
};

TEST_F(UnlocksTest, FirstDecisionIsStoredAndWinsOverLaterDefaults) {
  EXPECT_TRUE(unlocks.IsUnlocked("hair_3", true));
  EXPECT_FALSE(unlocks.IsUnlocked("hair_8", false));
  EXPECT_EQ(eng::Prefs::GetInt("hair_3", -1), 1);
  EXPECT_EQ(eng::Prefs::GetInt("hair_8", -1), 0);
  // A later start with other defaults reads what was stored.
  EXPECT_TRUE(unlocks.IsUnlocked("hair_3", false));
  EXPECT_FALSE(unlocks.IsUnlocked("hair_8", true));
  EXPECT_TRUE(events.empty());
}

TEST_F(UnlocksTest, UnlockStoresOneRaisesTheEventAndStaysUnlocked) {
  ASSERT_FALSE(unlocks.IsUnlocked("dress_28", false));
  unlocks.Unlock("dress_28");
  EXPECT_EQ(events, std::vector<std::string>{"dress_28"});
  EXPECT_EQ(eng::Prefs::GetInt("dress_28", -1), 1);
  EXPECT_TRUE(unlocks.IsUnlocked("dress_28", false));
}

TEST_F(UnlocksTest, AnyStoredValueOtherThanOneIsLocked) {
  eng::Prefs::SetInt("bags_2", 7);
  EXPECT_FALSE(unlocks.IsUnlocked("bags_2", true));
  EXPECT_EQ(eng::Prefs::GetInt("bags_2"), 7) << "reading never rewrites a stored value";
}

TEST_F(UnlocksTest, ForgettingEverythingGivesAFreshDevice) {
  unlocks.Unlock("dress_28");
  eng::Prefs::SetInt("money", 5);
  game::Unlocks::ForgetEverything();
  EXPECT_FALSE(eng::Prefs::HasKey("dress_28"));
  EXPECT_FALSE(eng::Prefs::HasKey("money"));
  EXPECT_FALSE(unlocks.IsUnlocked("dress_28", false)) << "decided again, as on a new device";
}

}  // namespace
