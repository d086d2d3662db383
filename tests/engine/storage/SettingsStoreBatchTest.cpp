// Deferred writes (the game's mode): changes wait in memory until Commit, which writes them in one
// transaction, so the writes of one frame reach the file together or not at all.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <random>

#include "StorageTestUtil.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "tests/support/KillAtRandom.hpp"

namespace eng {
namespace {

// Rows in the file as another reader sees them (-1 if it cannot be read).
int RowsOnDisk(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int rows = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, "SELECT count(*) FROM settings",
        [](void* out, int, char** values, char**) {
          *static_cast<int*>(out) = std::atoi(values[0]);
          return 0;
        },
        &rows, nullptr);
  }
  sqlite3_close(db);
  return rows;
}

class SettingsStoreBatchTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsole(false); }
  test::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "settings.sqlite3";
};

TEST_F(SettingsStoreBatchTest, DeferredWritesReachTheFileAtCommit) {
  auto store = SettingsStore::Open(file_);
  store->SetInt("old", 1);
  store->DeferWrites(true);
  for (int i = 0; i < 318; ++i) store->SetInt("default_" + std::to_string(i), i);
  store->DeleteKey("old");
  EXPECT_EQ(store->GetInt("default_7"), 7) << "reads see deferred writes at once";
  EXPECT_EQ(RowsOnDisk(file_), 1);
  EXPECT_EQ(store->UnsavedChanges(), 319u);

  store->Commit();
  EXPECT_EQ(store->UnsavedChanges(), 0u);
  EXPECT_EQ(RowsOnDisk(file_), 318);

  // Everything deleted and one value written in the same frame: only that value is left.
  store->DeleteAll();
  store->SetString("girl", "Lily");
  EXPECT_EQ(RowsOnDisk(file_), 318);
  store->Commit();
  EXPECT_EQ(RowsOnDisk(file_), 1);

  // Waiting writes are not lost when the store goes away (quit) without a last commit.
  store->SetInt("money", 40);
  store.reset();
  EXPECT_EQ(SettingsStore::Open(file_)->GetInt("money"), 40);
}

// A child plays purchases, one a frame: the coin debit and the unlock flag are written in the same
// frame, then committed and reported. It is killed at a random moment. Whatever frame the kill hit,
// the file holds whole purchases only (coins match the unlocked items) and every reported one.
TEST_F(SettingsStoreBatchTest, KillAtAnyMomentLeavesWholePurchasesOnly) {
  constexpr int kStartCoins = 100000;
  std::mt19937 random(17);
  for (int round = 0; round < 8; ++round) {
    std::filesystem::remove_all(folder_.path() / "round");
    const std::filesystem::path file = folder_.path() / "round" / "settings.sqlite3";
    // Reported after each commit; killed somewhere in a later frame.
    const std::optional<int> reported = testing_support::KillAtRandom(
        random, {6, 60, 3000}, [&](const testing_support::FrameDone& frameDone) {
          auto store = SettingsStore::Open(file);
          store->DeferWrites(true);
          store->SetInt("money", kStartCoins);
          store->Commit();
          for (int i = 0;; ++i) {
            store->SetInt("money", store->GetInt("money") - 3);
            store->SetInt("item_" + std::to_string(i), 1);
            store->Commit();
            frameDone();
          }
        });
    ASSERT_TRUE(reported);

    LogCapture log;
    auto store = SettingsStore::Open(file);
    int items = 0;
    while (store->HasKey("item_" + std::to_string(items))) ++items;
    EXPECT_GE(items, *reported) << "a reported purchase was lost";
    EXPECT_EQ(store->GetInt("money"), kStartCoins - 3 * items) << "coins and unlocks disagree";
    EXPECT_TRUE(log.Lines().empty());
  }
}

}  // namespace
}  // namespace eng
