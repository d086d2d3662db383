// A damaged settings file that cannot be moved out of the way (real rename failures: a read-only
// folder, a journal whose new name the file system refuses) is kept exactly where it was with its
// journal, one warning says so without claiming a fresh start, and the run goes on in memory.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "StorageTestUtil.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SettingsStoreSetAsideTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsole(false); }
  void TearDown() override { Log::SetConsole(true); }
  test::TempFolder folder_;
};

void ReadOnlyFolderScenario(const fs::path& dir) {
  test::BecomeUnprivileged();
  const fs::path file = dir / "settings.sqlite3";
  test::WriteBytes(file, "not a database, and the player's only copy");
  CHILD_REQUIRE(chmod(dir.c_str(), 0555) == 0);
  {
    LogCapture log;
    auto store = SettingsStore::Open(file);
    CHILD_REQUIRE(log.Lines().size() == 1);
    const LogLine line = log.Lines()[0];
    CHILD_REQUIRE(line.level == LogLevel::Warning);
    CHILD_REQUIRE(line.text.find("is damaged") != std::string::npos);
    CHILD_REQUIRE(line.text.find("cannot be moved aside (cannot rename it: Permission denied)") !=
                  std::string::npos);
    CHILD_REQUIRE(line.text.find("kept in memory for this run") != std::string::npos);
    store->SetInt("money", 70);
    store->Commit();
    CHILD_REQUIRE(store->GetInt("money") == 70);  // the run goes on
    CHILD_REQUIRE(log.Lines().size() == 1);       // and says nothing more
  }
  CHILD_REQUIRE(test::ReadBytes(file) == "not a database, and the player's only copy");
  CHILD_REQUIRE(Names(dir) == std::vector<std::string>{"settings.sqlite3"});
  // Once the folder can be written, the next start sets the file aside as usual.
  CHILD_REQUIRE(chmod(dir.c_str(), 0755) == 0);
  {
    LogCapture log;
    SettingsStore::Open(file)->SetInt("money", 100);
    CHILD_REQUIRE(log.Lines().size() == 1 && log.Lines()[0].text.find("moved it to") != std::string::npos);
  }
  const auto copies = test::DamagedCopies(file);
  CHILD_REQUIRE(copies.size() == 1);
  CHILD_REQUIRE(test::ReadBytes(copies[0]) == "not a database, and the player's only copy");
  CHILD_REQUIRE(SettingsStore::Open(file)->GetInt("money") == 100);
  _exit(0);
}

TEST_F(SettingsStoreSetAsideTest, ADamagedFileInAReadOnlyFolderStaysAndTheRunGoesOnInMemory) {
  const fs::path dir = test::FolderForUnprivileged(folder_ / "readonly");
  EXPECT_EXIT(ReadOnlyFolderScenario(dir), ::testing::ExitedWithCode(0), "");
}

// A store last closed by a killed process: its newest values are still in the write-ahead journal.
void WriteStoreWithJournal(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL; CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, "
                         "value) WITHOUT ROWID; INSERT INTO settings VALUES ('money', 100); "
                         "PRAGMA wal_checkpoint(TRUNCATE); UPDATE settings SET value = 250;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  ASSERT_GT(fs::file_size(file), 0u);
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

// The damaged copy's name is the file's plus ".damaged-YYYYMMDDTHHMMSSZ" (25 characters), and the
// journal's four more: with a 228-character file name the copy's name fits the file system's limit
// of 255 and its journal's does not, so the file could move and its journal could not.
TEST_F(SettingsStoreSetAsideTest, AJournalThatCannotFollowTheFileKeepsBothWhereTheyWere) {
  const fs::path file = folder_ / std::string(228, 's');
  const fs::path wal = file.string() + "-wal";
  WriteStoreWithJournal(file);
  std::string damaged = test::ReadBytes(file);
  damaged.replace(0, 16, "not SQLite 3 now");  // the header's magic string
  test::WriteBytes(file, damaged);
  const std::string journal = test::ReadBytes(wal);
  const auto before = Names(folder_.path());
  {
    LogCapture log;
    auto store = SettingsStore::Open(file);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string text = log.Lines()[0].text;
    EXPECT_NE(text.find("cannot be moved aside (cannot rename its journal " + wal.string() +
                        ": File name too long)"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("moved it to"), std::string::npos) << "no fresh start is claimed";
    store->SetInt("money", 10);
    EXPECT_EQ(store->GetInt("money"), 10);
  }
  EXPECT_EQ(Names(folder_.path()), before) << "nothing moved, nothing new";
  EXPECT_TRUE(test::ReadBytes(file) == damaged) << "the file is as it was";
  EXPECT_TRUE(test::ReadBytes(wal) == journal) << "the journal is as it was";

  // Under a shorter name the file and its journal move aside together.
  const fs::path shorter = folder_ / "settings.sqlite3";
  fs::rename(file, shorter);
  fs::rename(wal, shorter.string() + "-wal");
  fs::rename(file.string() + "-shm", shorter.string() + "-shm");
  SettingsStore::Open(shorter)->SetInt("money", 10);
  const auto copies = test::DamagedCopies(shorter);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(test::ReadBytes(copies[0]) == damaged);
  EXPECT_TRUE(test::ReadBytes(copies[0].string() + "-wal") == journal) << "the journal went with the copy";
  EXPECT_EQ(SettingsStore::Open(shorter)->GetInt("money"), 10)
      << "the fresh file took nothing of the journal";
}

}  // namespace
}  // namespace eng
