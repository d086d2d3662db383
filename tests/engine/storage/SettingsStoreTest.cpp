// Values by type, keys, overwrite, delete, and reopening the same file.
#include "engine/storage/SettingsStore.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "StorageTestUtil.hpp"
#include "engine/core/Log.hpp"

namespace eng {
namespace {

// Each test gets its own fixture and so its own folder. folder_ must stay declared before file_,
// whose initialiser uses it. Stores are locals of the test bodies, so they are closed before the
// folder is removed.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsole(false); }
  // Opens the same path again. The tests that write first wrap the earlier store in a block, so it
  // is closed by then and the values have to come from the file.
  std::unique_ptr<SettingsStore> Reopen() { return SettingsStore::Open(file_); }

  test::TempFolder folder_;
  // Nested folders that do not exist yet: opening creates them.
  std::filesystem::path file_ = folder_ / "data/town/settings.sqlite3";
  LogCapture log_;
};

// Each value is checked in the same run and after reopening, to catch conversions on the way to disk.
TEST_F(SettingsStoreTest, EveryTypeRoundTripsExactlyAcrossReopen) {
  const std::vector<std::pair<std::string, int>> ints = {
      {"money", 100}, {"zero", 0}, {"negative", -25}, {"max", INT_MAX}, {"min", INT_MIN}};
  // Compared with EXPECT_EQ and no tolerance, so rounding on the way shows: 1/3 has no short
  // decimal form, and 1e-30 would become 0 if printed with six decimals.
  const std::vector<std::pair<std::string, float>> floats = {{"volume", 0.75f},      {"whole", 2.0f},
                                                             {"negative_f", -3.25f}, {"tiny", 1e-30f},
                                                             {"third", 1.0f / 3.0f}, {"huge", 3.4e38f}};
  // The "nul" entry passes its length, 3, because building it from the plain literal would stop at
  // the zero byte and keep just "a". The "quotes" entry would end a statement early if values were
  // pasted into the SQL text.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"name", "Ann"},
      {"unicode", "Гардероб 👗"},
      {"quotes", "it's \"x\"; DROP TABLE settings; --"},
      {"nul", std::string("a\0b", 3)},
      {"long", std::string(100000, 'q')}};
  {
    auto store = SettingsStore::Open(file_);
    for (const auto& [k, v] : ints) store->SetInt(k, v);
    for (const auto& [k, v] : floats) store->SetFloat(k, v);
    for (const auto& [k, v] : strings) store->SetString(k, v);
    // The defaults 7, 7.0f and "def" occur in none of the tables, so a lost key cannot pass for a
    // stored one. A default of 0 would hide the loss of "zero".
    for (const auto& [k, v] : ints) EXPECT_EQ(store->GetInt(k, 7), v) << k;
    for (const auto& [k, v] : floats) EXPECT_EQ(store->GetFloat(k, 7.0f), v) << k;
    for (const auto& [k, v] : strings) EXPECT_EQ(store->GetString(k, "def"), v) << k;
  }
  auto store = Reopen();
  for (const auto& [k, v] : ints) EXPECT_EQ(store->GetInt(k, 7), v) << k;
  for (const auto& [k, v] : floats) EXPECT_EQ(store->GetFloat(k, 7.0f), v) << k;
  for (const auto& [k, v] : strings) EXPECT_EQ(store->GetString(k, "def"), v) << k;
  EXPECT_EQ(store->GetFloat("inf_never_set", std::numeric_limits<float>::infinity()),
            std::numeric_limits<float>::infinity());
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SettingsStoreTest, UnusualKeysAreKeptApart) {
  // Several keys differ only by case, a trailing space or what follows a zero byte: cutting at
  // that byte would turn the sixth key into "k", the seventh.
  const std::vector<std::string> keys = {"", "hair_3", "Hair_3", "hair_3 ", "ключ", std::string("k\0x", 3),
                                         "k"};
  {
    auto store = SettingsStore::Open(file_);
    // Values run from 1 to 7, so none equals the default 0 that the reads below fall back to. If
    // "hair_3" and "Hair_3" were merged, the later write would win and index 1 would read 3
    // instead of 2.
    for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i) + 1);
  }
  auto store = Reopen();
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->GetInt(keys[i]), static_cast<int>(i) + 1) << i;
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefault) {
  auto store = SettingsStore::Open(file_);
  EXPECT_FALSE(store->HasKey("money"));
  EXPECT_EQ(store->GetInt("money"), 0);
  EXPECT_EQ(store->GetInt("money", 100), 100);
  EXPECT_EQ(store->GetFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(store->GetString("name", "none"), "none");
  EXPECT_EQ(store->GetString("name"), "");
}

TEST_F(SettingsStoreTest, OverwriteKeepsTheLastValueAndType) {
  {
    auto store = SettingsStore::Open(file_);
    store->SetInt("money", 100);
    store->SetInt("money", 70);
    // The key changes from int to string, so the old 3 must be gone rather than kept beside the
    // new value: the int read below gives -1.
    store->SetInt("iter", 3);
    store->SetString("iter", "three");
    store->SetFloat("mixed", 1.5f);
    store->SetInt("mixed", 4);
    EXPECT_EQ(store->GetInt("money"), 70);
    EXPECT_EQ(store->GetString("iter"), "three");
    EXPECT_EQ(store->GetInt("iter", -1), -1);
  }
  auto store = Reopen();
  EXPECT_EQ(store->GetInt("money"), 70);
  EXPECT_EQ(store->GetString("iter"), "three");
  EXPECT_EQ(store->GetInt("iter", -1), -1);
  EXPECT_EQ(store->GetInt("mixed"), 4);
  EXPECT_EQ(store->GetFloat("mixed", -1.0f), -1.0f);
}

// Reading a key as another type than it was written with gives the default; the key still exists.
TEST_F(SettingsStoreTest, ReadingAnotherTypeGivesTheDefault) {
  {
    auto store = SettingsStore::Open(file_);
    store->SetInt("i", 5);
    store->SetFloat("f", 5.0f);
    store->SetString("s", "5");
  }
  auto store = Reopen();
  for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(store->HasKey(key)) << key;
  // Each key holds some form of five, so a silent conversion would show up here as a five instead
  // of the default.
  EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("i", "def"), "def");
  EXPECT_EQ(store->GetInt("f", -1), -1);
  EXPECT_EQ(store->GetString("f", "def"), "def");
  EXPECT_EQ(store->GetInt("s", -1), -1);
  EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
  {
    auto store = SettingsStore::Open(file_);
    store->SetInt("money", 100);
    store->SetInt("hair_3", 1);
    store->SetString("name", "Ann");
    store->DeleteKey("hair_3");
    store->DeleteKey("never_set");
    EXPECT_FALSE(store->HasKey("hair_3"));
    EXPECT_TRUE(store->HasKey("money"));
  }
  {
    auto store = Reopen();
    EXPECT_FALSE(store->HasKey("hair_3"));
    EXPECT_EQ(store->GetInt("money"), 100);
    EXPECT_EQ(store->GetString("name"), "Ann");
    store->DeleteAll();
    for (const char* key : {"money", "name"}) EXPECT_FALSE(store->HasKey(key)) << key;
  }
  {
    // A third opening shows that DeleteAll reached the file and not just the store that ran it.
    auto store = Reopen();
    for (const char* key : {"money", "name"}) EXPECT_FALSE(store->HasKey(key)) << key;
    // The store keeps working after being emptied: the game writes its defaults again.
    store->SetInt("money", 100);
  }
  EXPECT_EQ(Reopen()->GetInt("money"), 100);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SettingsStoreTest, InMemoryStoreWorksAndWritesNothing) {
  auto store = SettingsStore::InMemory();
  EXPECT_TRUE(store->File().empty());
  store->SetInt("money", 5);
  store->SetFloat("f", 0.5f);
  store->SetString("s", "x");
  EXPECT_EQ(store->GetInt("money"), 5);
  EXPECT_EQ(store->GetFloat("f"), 0.5f);
  EXPECT_EQ(store->GetString("s"), "x");
  store->DeleteKey("money");
  EXPECT_FALSE(store->HasKey("money"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("s"));
  // After three writes and two deletions the count is still 0: without a file, changes do not pile
  // up as unsaved.
  EXPECT_EQ(store->UnsavedChanges(), 0u);
  EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
}  // namespace eng
