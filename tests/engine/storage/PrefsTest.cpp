// The process-wide Prefs calls reach the installed store, or an in-memory one when none is.
#include "engine/storage/Prefs.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "StorageTestUtil.hpp"
#include "engine/core/Log.hpp"
#include "tests/support/ScopedService.hpp"

namespace eng {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsole(false); }
  test::TempFolder folder_;
};

TEST_F(PrefsTest, CallsReachTheInstalledStore) {
  auto store = SettingsStore::Open(folder_ / "settings.sqlite3");
  {
    testing_support::ScopedService<SettingsStore> installed{store.get()};
    EXPECT_EQ(Prefs::Installed(), store.get());

    Prefs::SetInt("money", 100);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("girl", "Lily");
    EXPECT_EQ(store->GetInt("money"), 100);
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(store->GetString("girl"), "Lily");

    store->SetInt("hair_3", 1);
    EXPECT_TRUE(Prefs::HasKey("hair_3"));
    EXPECT_EQ(Prefs::GetInt("hair_3"), 1);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("girl"), "Lily");
    EXPECT_EQ(Prefs::GetInt("missing", 100), 100);

    Prefs::DeleteKey("hair_3");
    EXPECT_FALSE(store->HasKey("hair_3"));
    Prefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("money"));

    Prefs::SetInt("money", 40);
  }
  EXPECT_EQ(Prefs::Installed(), nullptr);
  EXPECT_FALSE(Prefs::HasKey("money")) << "without a store the calls must not reach the old one";
  EXPECT_EQ(store->GetInt("money"), 40);
}

// Runs in a fresh process (threadsafe death-test style re-runs the binary), so the in-memory
// fallback has not been used yet and its one warning can be counted.
void FallbackScenario() {
  Log::SetConsole(false);
  LogCapture log;
  Prefs::SetInt("money", 100);
  Prefs::SetString("girl", "Lily");
  const bool ok =
      Prefs::GetInt("money") == 100 && Prefs::GetString("girl") == "Lily" && Prefs::HasKey("money");
  Prefs::DeleteAll();
  const bool empty = !Prefs::HasKey("money");
  const int warnings = log.Count("No settings store installed; settings are kept in memory for this run");
  _exit(ok && empty && warnings == 1 && log.Lines().size() == 1 ? 0 : 1);
}

// No fixture: the re-run child ends with _exit and must not leave a temporary folder behind.
TEST(PrefsFallbackTest, WithoutAStoreValuesLiveInMemoryAndOneWarningIsLogged) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FallbackScenario(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace eng
