// The art memory budget follows the machine's memory, within its floor and ceiling.
#include <gtest/gtest.h>

#include "engine/render/ArtBudget.hpp"

namespace {

// An eighth of 1536 MiB is 192 MiB, used as it is. An eighth of 256 MiB is 32, raised to 64; an
// eighth of 65536 MiB is 8192, cut to 256.
TEST(ArtBudget, AnEighthOfTheMachinesMemoryWithinItsFloorAndCeiling) {
  constexpr size_t MiB = size_t{1} << 20;
  const std::pair<size_t, size_t> cases[] = {
      {0, eng::ArtBudget::kDefaultBytes},  // unknown
      {256 * MiB, 64 * MiB},
      {512 * MiB, 64 * MiB},
      {1024 * MiB, 128 * MiB},
      {1536 * MiB, 192 * MiB},
      {2048 * MiB, 256 * MiB},
      {65536 * MiB, 256 * MiB},
  };
  for (const auto& [memory, budget] : cases) EXPECT_EQ(eng::ArtBudget::ForMemory(memory), budget) << memory;
  // The real machine's memory varies, so only the bounds can be checked.
  const size_t here = eng::ArtBudget::ForThisMachine();
  EXPECT_GE(here, eng::ArtBudget::kSmallestBytes);
  EXPECT_LE(here, eng::ArtBudget::kDefaultBytes);
  EXPECT_EQ(eng::ArtBudget("device").limit(), here) << "a device's budget is the machine's";
}

}  // namespace
