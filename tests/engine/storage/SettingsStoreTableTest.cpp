// Tables of rows by id beside the key/value settings: rows round-trip across a reopen, land in the
// same commit as the frame's values, and a table the store did not lay out is never written.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "StorageTestUtil.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace eng {
namespace {

const TableLayout kLooks{"looks", {"girl", "items", "thumbnail"}};

// Runs SQL on the file as another program would; false if it fails.
bool Sql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// Number of rows of `table` another reader sees (-1 if it cannot be read).
int RowsOnDisk(const std::filesystem::path& file, const std::string& table) {
  sqlite3* db = nullptr;
  int rows = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, ("SELECT count(*) FROM " + table).c_str(),
        [](void* out, int, char** values, char**) {
          *static_cast<int*>(out) = std::atoi(values[0]);
          return 0;
        },
        &rows, nullptr);
  }
  sqlite3_close(db);
  return rows;
}

class SettingsStoreTableTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsole(false); }
  test::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "settings.sqlite3";
};

TEST_F(SettingsStoreTableTest, RowsRoundTripAndLandInTheFramesCommit) {
  {
    auto store = SettingsStore::Open(file_);
    store->DeferWrites(true);
    ASSERT_TRUE(store->OpenTable(kLooks));
    EXPECT_TRUE(store->OpenTable(kLooks)) << "opening again with the same columns is fine";
    store->PutRow("looks", 10, {{"girl", std::string("girl_2")}, {"items", std::string("dress_1 hair_3")}});
    store->PutRow("looks", 11, {{"girl", std::string("it's \"x\"; DROP TABLE looks; --")}, {"thumbnail", 7}});
    store->PutRow("looks", 12, {{"girl", std::string("gone")}});
    store->DeleteRow("looks", 12);
    store->SetInt("money", 5);
    EXPECT_EQ(store->Rows("looks").size(), 2u) << "reads see waiting rows at once";
    EXPECT_EQ(RowsOnDisk(file_, "looks"), 0);
    EXPECT_EQ(store->UnsavedChanges(), 4u);  // rows 10, 11, 12 and "money"
    store->Commit();
    EXPECT_EQ(RowsOnDisk(file_, "looks"), 2);
    store->SetInt("money", 6);
    store->PutRow("looks", 13, {{"items", std::string("")}});
  }  // closing writes what waits
  auto store = SettingsStore::Open(file_);
  EXPECT_TRUE(store->Rows("looks").empty()) << "rows are read when the table is opened";
  ASSERT_TRUE(store->OpenTable(kLooks));
  const TableRows expected = {
      {10, {{"girl", std::string("girl_2")}, {"items", std::string("dress_1 hair_3")}}},
      {11, {{"girl", std::string("it's \"x\"; DROP TABLE looks; --")}, {"thumbnail", 7}}},
      {13, {{"items", std::string("")}}}};
  EXPECT_EQ(store->Rows("looks"), expected);
  EXPECT_EQ(store->GetInt("money"), 6);

  // DeleteAll is the key/value settings only.
  store->DeleteAll();
  EXPECT_EQ(SettingsStore::Open(file_)->GetInt("money", -1), -1);
  EXPECT_EQ(RowsOnDisk(file_, "looks"), 3);
}

TEST_F(SettingsStoreTableTest, CellsTheStoreNeverWritesReadAsAbsent) {
  ASSERT_TRUE(SettingsStore::Open(file_)->OpenTable(kLooks));
  ASSERT_TRUE(Sql(file_,
                  "INSERT INTO looks VALUES (1, NULL, x'00ff', 'a.png');"
                  "INSERT INTO looks VALUES (2, 'girl_1', 99999999999, 2.5)"));
  auto store = SettingsStore::Open(file_);
  ASSERT_TRUE(store->OpenTable(kLooks));
  const TableRows expected = {{1, {{"thumbnail", std::string("a.png")}}},
                              {2, {{"girl", std::string("girl_1")}, {"thumbnail", 2.5f}}}};
  EXPECT_EQ(store->Rows("looks"), expected);
}

// A table of that name laid out by someone else is kept exactly as it is; the rows of this run
// live in memory and the key/value settings go on being written.
TEST_F(SettingsStoreTableTest, ATableOfAnotherLayoutIsNeverWritten) {
  SettingsStore::Open(file_)->SetInt("money", 1);
  ASSERT_TRUE(Sql(file_, "CREATE TABLE looks (name TEXT); INSERT INTO looks VALUES ('theirs')"));
  LogCapture log;
  {
    auto store = SettingsStore::Open(file_);
    ASSERT_TRUE(store->OpenTable(kLooks));
    store->PutRow("looks", 1, {{"girl", std::string("girl_1")}});
    EXPECT_EQ(store->Rows("looks").size(), 1u);
    store->SetInt("money", 2);
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Texts()[0].find("left as it is"), std::string::npos) << log.Texts()[0];
  EXPECT_EQ(RowsOnDisk(file_, "looks"), 1);
  EXPECT_EQ(SettingsStore::Open(file_)->GetInt("money"), 2);
}

TEST_F(SettingsStoreTableTest, LayoutsThatAreNotPlainWordsAreRefused) {
  const TableLayout bad[] = {
      {"", {"a"}},
      {"settings", {"a"}},
      {"sqlite_master", {"a"}},
      {"looks; DROP TABLE settings", {"a"}},
      {"Looks", {"a"}},
      {"1looks", {"a"}},
      {"looks", {"id"}},
      {"looks", {"a", "a"}},
      {"looks", {"a\"b"}},
  };
  auto store = SettingsStore::Open(file_);
  for (const TableLayout& layout : bad) {
    LogCapture log;
    EXPECT_FALSE(store->OpenTable(layout)) << layout.name;
    EXPECT_EQ(log.Lines().size(), 1u) << layout.name;
  }
  LogCapture log;
  store->PutRow("looks", 1, {});
  EXPECT_EQ(log.Lines().size(), 1u) << "a row of a table never opened is refused";
  EXPECT_EQ(RowsOnDisk(file_, "settings"), 0);
}

}  // namespace
}  // namespace eng
