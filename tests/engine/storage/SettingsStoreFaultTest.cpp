// Faults injected under SQLite (a full disk, a failing write, a failing sync) while the game's
// deferred writes are committed: the batch fails as a whole, the file keeps its last commit and is
// never taken for damaged, one warning says so, and the batch is written with the next change once
// the disk works again.
#include <gtest/gtest.h>

#include "FaultyVfs.hpp"
#include "StorageTestUtil.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace eng {
namespace {

using Fault = test::FaultyVfs::Fault;

struct FaultCase {
  const char* name;
  Fault fault;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsStoreFaultTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override { Log::SetConsole(false); }
  void TearDown() override { Log::SetConsole(true); }
  test::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "settings.sqlite3";
};

int Count(const LogCapture& log, LogLevel level, const std::string& part) {
  int n = 0;
  for (const auto& line : log.Lines())
    if (line.level == level && line.text.find(part) != std::string::npos) ++n;
  return n;
}

TEST_P(SettingsStoreFaultTest, AFailedCommitKeepsTheLastOneAndIsWrittenOnceTheDiskWorks) {
  test::FaultyVfs vfs;
  LogCapture log;
  auto store = SettingsStore::Open(file_);
  store->DeferWrites(true);
  store->SetInt("money", 100);
  store->Commit();

  // A purchase in a frame whose commit fails, then two more frames that fail too.
  vfs.Inject(GetParam().fault);
  store->SetInt("money", 70);
  store->SetInt("hair_3", 1);
  store->Commit();
  store->SetString("girl", "Lily");
  store->Commit();
  store->SetFloat("volume", 0.5f);
  store->Commit();
  EXPECT_GT(vfs.failures(), 0) << "the fault was reached";
  EXPECT_EQ(store->GetInt("money"), 70) << "the run goes on with its values";
  EXPECT_EQ(store->UnsavedChanges(), 4u);
  EXPECT_EQ(Count(log, LogLevel::Warning, "Could not save settings"), 1) << "one warning for all";
  EXPECT_EQ(Count(log, LogLevel::Warning, "damaged"), 0);

  vfs.Inject(Fault::None);
  store->SetInt("iter", 1);
  store->Commit();
  EXPECT_EQ(store->UnsavedChanges(), 0u);
  EXPECT_EQ(Count(log, LogLevel::Info, "Settings are saved to"), 1);
  store.reset();

  auto reopened = SettingsStore::Open(file_);
  EXPECT_EQ(reopened->GetInt("money"), 70);
  EXPECT_EQ(reopened->GetInt("hair_3"), 1);
  EXPECT_EQ(reopened->GetString("girl"), "Lily");
  EXPECT_EQ(reopened->GetFloat("volume"), 0.5f);
  EXPECT_TRUE(test::DamagedCopies(file_).empty());
  EXPECT_EQ(Count(log, LogLevel::Warning, "damaged"), 0);
}

// While the disk fails, the file holds a whole batch: reopening it shows the old purchase state, or
// (after a failed sync, whose written pages may still reach the disk) the whole new one, never half.
TEST_P(SettingsStoreFaultTest, TheFileNeverHoldsHalfABatch) {
  test::FaultyVfs vfs;
  {
    auto store = SettingsStore::Open(file_);
    store->DeferWrites(true);
    store->SetInt("money", 100);
    store->SetInt("hair_3", 0);
    store->Commit();
    vfs.Inject(GetParam().fault);
    store->SetInt("money", 70);
    store->SetInt("hair_3", 1);
    store->Commit();
    // The store closes with the fault still there: its last attempt fails too.
  }
  vfs.Inject(Fault::None);
  auto reopened = SettingsStore::Open(file_);
  const std::pair<int, int> state{reopened->GetInt("money"), reopened->GetInt("hair_3")};
  if (GetParam().fault == Fault::SyncError) {
    EXPECT_TRUE(state == std::make_pair(100, 0) || state == std::make_pair(70, 1)) << state.first;
  } else {
    EXPECT_EQ(state, std::make_pair(100, 0)) << "a batch that could not be written is not in the file";
  }
  EXPECT_TRUE(test::DamagedCopies(file_).empty());
}

// A first start on a disk that fails: the fresh file cannot be made, which is never taken for
// damage; the run keeps its values and writes them all once the disk works.
TEST_P(SettingsStoreFaultTest, AFirstStartOnAFailingDiskKeepsEveryValueForTheDiskThatWorksAgain) {
  test::FaultyVfs vfs;
  vfs.Inject(GetParam().fault);
  LogCapture log;
  auto store = SettingsStore::Open(file_);
  store->DeferWrites(true);
  store->SetInt("money", 100);
  store->SetInt("hair_3", 1);
  store->Commit();
  store->SetInt("money", 70);
  store->Commit();
  EXPECT_EQ(store->GetInt("money"), 70);
  EXPECT_EQ(Count(log, LogLevel::Warning, "damaged"), 0);
  EXPECT_LE(log.Lines().size(), 2u) << "a warning at open and at most one for the writes";
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Warning) << line.text;

  vfs.Inject(Fault::None);
  store->SetInt("iter", 1);
  store->Commit();
  EXPECT_EQ(store->UnsavedChanges(), 0u);
  store.reset();
  auto reopened = SettingsStore::Open(file_);
  EXPECT_EQ(reopened->GetInt("money"), 70);
  EXPECT_EQ(reopened->GetInt("hair_3"), 1);
  EXPECT_EQ(reopened->GetInt("iter"), 1);
  EXPECT_TRUE(test::DamagedCopies(file_).empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsStoreFaultTest,
                         ::testing::Values(FaultCase{"DiskFull", Fault::DiskFull},
                                           FaultCase{"WriteError", Fault::WriteError},
                                           FaultCase{"SyncError", Fault::SyncError}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
