// Writes that cannot reach the file: one warning when they start failing and one line when they work
// again, the values stay visible for the run, the file on disk is never mistaken for a damaged one,
// and the changes are written once the file can be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "StorageTestUtil.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

int Warnings(const LogCapture& log, const std::string& part) {
  int count = 0;
  for (const auto& line : log.Lines()) {
    if (line.level == LogLevel::Warning && line.text.find(part) != std::string::npos) ++count;
  }
  return count;
}

class SettingsStoreWriteFailureTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsole(false); }
  test::TempFolder folder_;
};

// A regular file where the settings folder should be: the folder can never be created.
TEST_F(SettingsStoreWriteFailureTest, UnwritableFolderKeepsValuesAndSavesThemOnceItCan) {
  const fs::path blocker = folder_ / "data";
  test::WriteBytes(blocker, "in the way");
  const fs::path file = blocker / "settings.sqlite3";
  LogCapture log;
  auto store = SettingsStore::Open(file);
  EXPECT_EQ(Warnings(log, "cannot be written"), 1);

  store->SetInt("money", 100);
  store->SetInt("hair_3", 1);
  store->SetFloat("volume", 0.5f);
  store->DeleteKey("hair_3");
  EXPECT_EQ(Warnings(log, "Could not save settings to " + file.string()), 1)
      << "one warning however many writes fail";
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(store->GetInt("money"), 100);
  EXPECT_EQ(store->GetFloat("volume"), 0.5f);
  EXPECT_FALSE(store->HasKey("hair_3"));
  EXPECT_EQ(store->UnsavedChanges(), 3u);

  // The folder becomes available: the next change writes everything that is still unsaved.
  fs::remove(blocker);
  store->SetString("girl", "Lily");
  EXPECT_EQ(store->UnsavedChanges(), 0u);
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(log.Lines().back().text, "Settings are saved to " + file.string() + " again");
  store.reset();

  auto reopened = SettingsStore::Open(file);
  EXPECT_EQ(reopened->GetInt("money"), 100);
  EXPECT_EQ(reopened->GetFloat("volume"), 0.5f);
  EXPECT_EQ(reopened->GetString("girl"), "Lily");
  EXPECT_FALSE(reopened->HasKey("hair_3"));
  EXPECT_EQ(log.Lines().size(), 3u);
}

void ReadOnlyFolderScenario(const fs::path& dir) {
  test::BecomeUnprivileged();
  const fs::path file = dir / "settings.sqlite3";
  {
    auto store = SettingsStore::Open(file);
    store->SetInt("money", 100);
    store->SetInt("hair_3", 1);
  }
  CHILD_REQUIRE(chmod(dir.c_str(), 0555) == 0);
  {
    LogCapture log;
    auto store = SettingsStore::Open(file);
    CHILD_REQUIRE(Warnings(log, "cannot be written") == 1);
    CHILD_REQUIRE(store->GetInt("money") == 100);  // the saved values are still read
    CHILD_REQUIRE(store->GetInt("hair_3") == 1);
    store->SetInt("money", 70);
    store->SetInt("hair_3", 0);
    CHILD_REQUIRE(Warnings(log, "Could not save settings") == 1);
    CHILD_REQUIRE(log.Lines().size() == 2);
    CHILD_REQUIRE(store->GetInt("money") == 70);
    CHILD_REQUIRE(store->UnsavedChanges() == 2);
    CHILD_REQUIRE(Warnings(log, "damaged") == 0);
  }
  // Nothing was moved aside or changed: the file still holds the old balance.
  CHILD_REQUIRE(test::DamagedCopies(file).empty());
  CHILD_REQUIRE(chmod(dir.c_str(), 0755) == 0);
  {
    LogCapture log;
    auto store = SettingsStore::Open(file);
    CHILD_REQUIRE(store->GetInt("money") == 100);
    CHILD_REQUIRE(log.Lines().empty());
  }
  // The folder turns writable while the game runs: the kept change is written with the next one.
  CHILD_REQUIRE(chmod(dir.c_str(), 0555) == 0);
  {
    auto store = SettingsStore::Open(file);
    store->SetInt("money", 70);
    CHILD_REQUIRE(chmod(dir.c_str(), 0755) == 0);
    store->SetInt("iter", 2);
    CHILD_REQUIRE(store->UnsavedChanges() == 0);
  }
  auto store = SettingsStore::Open(file);
  CHILD_REQUIRE(store->GetInt("money") == 70);
  CHILD_REQUIRE(store->GetInt("iter") == 2);
  _exit(0);
}

TEST_F(SettingsStoreWriteFailureTest, ReadOnlyFolderIsReadButNeverTreatedAsDamaged) {
  const fs::path dir = test::FolderForUnprivileged(folder_ / "readonly");
  EXPECT_EXIT(ReadOnlyFolderScenario(dir), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace eng
