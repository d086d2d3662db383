// The picture counter "iter": written as 0 on first use, moved on by each good write only.
#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/Prefs.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/model/PictureCounter.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

TEST(PictureCounterTest, StartsAtZeroAndOnlyGoesUp) {
  auto store = eng::SettingsStore::InMemory();
  testing_support::ScopedService<eng::SettingsStore> installedStore{store.get()};
  game::PictureCounter counter;
  std::vector<int> seen;
  counter.changed.Add([&](int v) { seen.push_back(v); });
  EXPECT_EQ(counter.Next(), 0);
  EXPECT_TRUE(eng::Prefs::HasKey("iter")) << "written as 0 when absent";
  counter.Advance(counter.Next());
  counter.Advance(counter.Next());
  EXPECT_EQ(counter.Next(), 2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));

  eng::Prefs::SetInt("iter", -7);  // an edited settings file
  EXPECT_EQ(counter.Next(), 0);
  eng::Prefs::SetInt("iter", std::numeric_limits<int>::max());
  counter.Advance(counter.Next());
  EXPECT_EQ(counter.Next(), std::numeric_limits<int>::max()) << "never wraps to a negative number";
}

}  // namespace
