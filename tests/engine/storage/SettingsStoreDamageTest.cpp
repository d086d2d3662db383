// A damaged settings file is set aside (kept, unchanged), reported in one warning, and replaced by a
// fresh store, whether the damage is found when opening or at a later write.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <set>

#include "StorageTestUtil.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Repeatable junk: the bytes run 13, 252, 235 and so on, each 17 less than the last modulo 256, so
// all 256 values occur before the sequence repeats.
std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + 13) & 0xff);
  return bytes;
}

// Replaces bytes in place, so the file keeps its length. A range past the end fails the assertion
// and leaves the file untouched.
void Overwrite(const fs::path& file, size_t offset, size_t count) {
  std::string bytes = test::ReadBytes(file);
  ASSERT_LE(offset + count, bytes.size());
  bytes.replace(offset, count, Pattern(count));
  test::WriteBytes(file, bytes);
}

// A real store with enough data to span many pages, closed cleanly.
void WriteRealStore(const fs::path& file) {
  // The values alone take 300 * 100 = 30000 bytes, more than seven 4096-byte pages, so the page
  // that CorruptPage hits exists. The store closes when the function returns.
  auto store = SettingsStore::Open(file);
  for (int i = 0; i < 300; ++i) store->SetString("item_" + std::to_string(i), std::string(100, 'a' + i % 26));
}

struct DamageCase {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::function<void(const fs::path&)> damage;
  friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsStoreDamageTest : public ::testing::TestWithParam<DamageCase> {
 protected:
  void SetUp() override { Log::SetConsole(false); }

  static int DamageWarnings(const LogCapture& log) {
    int count = 0;
    for (const auto& line : log.Lines()) {
      // Both the level and the wording must match, so a change to the store's message text has to
      // be repeated here.
      if (line.level == LogLevel::Warning && line.text.find("is damaged") != std::string::npos) ++count;
    }
    return count;
  }

  test::TempFolder folder_;
  // Built from folder_, which therefore has to be declared first.
  fs::path file_ = folder_ / "settings.sqlite3";
};

TEST_P(SettingsStoreDamageTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  GetParam().damage(file_);
  // Read before Open, which moves the file away.
  const std::string damagedBytes = test::ReadBytes(file_);
  {
    LogCapture log;
    auto store = SettingsStore::Open(file_);
    // One line in total and one damage warning together prove that nothing else was logged.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(DamageWarnings(log), 1);
    EXPECT_FALSE(store->HasKey("item_1"));
    store->SetInt("money", 100);
    EXPECT_EQ(store->GetInt("money"), 100);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  const auto copies = test::DamagedCopies(file_);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(test::ReadBytes(copies[0]) == damagedBytes) << "the damaged copy must be kept as it was";

  // The second start must be silent and find the 100, which shows that the replacement on disk is
  // a sound store.
  LogCapture log;
  EXPECT_EQ(SettingsStore::Open(file_)->GetInt("money"), 100);
  EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SettingsStoreDamageTest,
    ::testing::Values(
        DamageCase{"Garbage", [](const fs::path& f) { test::WriteBytes(f, Pattern(8192)); }},
        DamageCase{"ShortGarbage", [](const fs::path& f) { test::WriteBytes(f, "not a database"); }},
        // SQLite itself takes a file shorter than its header for an empty database.
        DamageCase{"OneByte", [](const fs::path& f) { test::WriteBytes(f, "x"); }},
        DamageCase{"OneZeroByte", [](const fs::path& f) { test::WriteBytes(f, std::string(1, '\0')); }},
        DamageCase{"TwoBytes", [](const fs::path& f) { test::WriteBytes(f, "xy"); }},
        DamageCase{"HeaderCutShort",
                   [](const fs::path& f) {
                     WriteRealStore(f);
                     fs::resize_file(f, 99);
                   }},
        DamageCase{"TruncatedDatabase",
                   [](const fs::path& f) {
                     WriteRealStore(f);
                     fs::resize_file(f, fs::file_size(f) / 2);
                   }},
        DamageCase{"CorruptHeader",
                   [](const fs::path& f) {
                     WriteRealStore(f);
                     Overwrite(f, 0, 100);
                   }},
        DamageCase{"CorruptPage",  // sound header, broken b-tree page: only the integrity check sees it
                   [](const fs::path& f) {
                     WriteRealStore(f);
                     Overwrite(f, 3 * 4096 + 10, 200);
                   }},
        DamageCase{"ForeignLayout",  // a sound database whose settings table has other columns
                   [](const fs::path& f) {
                     sqlite3* db = nullptr;
                     sqlite3_open(f.c_str(), &db);
                     sqlite3_exec(db, "CREATE TABLE settings (a, b); INSERT INTO settings VALUES (1, 2);",
                                  nullptr, nullptr, nullptr);
                     sqlite3_close(db);
                   }},
        DamageCase{"UnsupportedSchemaFormat",  // one header byte: schema format 4 becomes 99
                   [](const fs::path& f) {
                     WriteRealStore(f);
                     std::string bytes = test::ReadBytes(f);
                     bytes[47] = '\x63';
                     test::WriteBytes(f, bytes);
                   }},
        DamageCase{"FolderInItsPlace", [](const fs::path& f) { fs::create_directories(f / "inside"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Shares the fixture but has no parameter, so GetParam must not be called here.
TEST_F(SettingsStoreDamageTest, DamageFoundAtALaterWriteKeepsEveryValueOfTheRun) {
  LogCapture log;
  auto store = SettingsStore::Open(file_);
  store->SetInt("money", 70);
  store->SetInt("hair_3", 1);
  // Wreck the file and its journal behind the store's back.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path part = file_.string() + suffix;
    // The journal files may not exist, hence the check. With all parts overwritten, the earlier
    // values can only come from the store's memory.
    if (fs::exists(part)) test::WriteBytes(part, Pattern(fs::file_size(part)));
  }
  store->SetString("girl", "Lily");
  EXPECT_EQ(DamageWarnings(log), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
  // Zero without a Commit: the same call that met the damage has already saved all three values to
  // the replacement.
  EXPECT_EQ(store->UnsavedChanges(), 0u);
  store.reset();

  EXPECT_EQ(test::DamagedCopies(file_).size(), 1u);
  auto reopened = SettingsStore::Open(file_);
  EXPECT_EQ(reopened->GetInt("money"), 70);
  EXPECT_EQ(reopened->GetInt("hair_3"), 1);
  EXPECT_EQ(reopened->GetString("girl"), "Lily");
  // The capture also spans the reopening, so this shows that the second open logged nothing.
  EXPECT_EQ(log.Lines().size(), 1u);
}

// A store killed before its first page reached the disk is an empty file: a fresh store, no damage.
TEST_F(SettingsStoreDamageTest, AnEmptyFileIsAFreshStore) {
  test::WriteBytes(file_, "");
  LogCapture log;
  SettingsStore::Open(file_)->SetInt("money", 100);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(test::DamagedCopies(file_).empty());
  EXPECT_EQ(SettingsStore::Open(file_)->GetInt("money"), 100);
}

// Damage found twice within the same second must not overwrite the first copy.
TEST_F(SettingsStoreDamageTest, EveryDamagedCopyIsKept) {
  for (int round = 0; round < 3; ++round) {
    test::WriteBytes(file_, "damaged round " + std::to_string(round));
    // The temporary store closes at the end of this statement, before the next round overwrites
    // its fresh file with new damage.
    SettingsStore::Open(file_)->SetInt("round", round);
  }
  const auto copies = test::DamagedCopies(file_);
  ASSERT_EQ(copies.size(), 3u);
  std::set<std::string> contents;
  for (const auto& copy : copies) contents.insert(test::ReadBytes(copy));
  // Comparing as a set ignores the order of the copies, while an overwritten copy would leave its
  // text missing.
  EXPECT_EQ(contents, (std::set<std::string>{"damaged round 0", "damaged round 1", "damaged round 2"}));
}

}  // namespace
}  // namespace eng
