// A write is on disk when the call returns: a process killed with SIGKILL right after the call
// (or in the middle of later writes) leaves every returned write readable and the file intact.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StorageTestUtil.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace eng {
namespace {

class SettingsStoreDurabilityTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetConsole(false); }

  // Waits for the child and checks that SIGKILL ended it.
  static void ExpectKilled(pid_t child) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
  }

  test::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "settings.sqlite3";
};

TEST_F(SettingsStoreDurabilityTest, WritesSurviveAKillRightAfterTheyReturn) {
  {
    auto store = SettingsStore::Open(file_);
    store->SetInt("hair_7", 0);
    store->SetInt("gone", 1);
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SettingsStore::Open(file_);
    store->SetInt("money", 125);
    store->SetFloat("volume", 0.25f);
    store->SetString("girl", "Lily");
    store->SetInt("hair_7", 1);
    store->DeleteKey("gone");
    store->SetInt("money", 95);
    raise(SIGKILL);  // no destructor, no close, no checkpoint
    _exit(0);
  }
  ExpectKilled(child);

  LogCapture log;
  auto store = SettingsStore::Open(file_);
  EXPECT_EQ(store->GetInt("money"), 95);
  EXPECT_EQ(store->GetFloat("volume"), 0.25f);
  EXPECT_EQ(store->GetString("girl"), "Lily");
  EXPECT_EQ(store->GetInt("hair_7"), 1);
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(test::DamagedCopies(file_).empty());
}

// The child reports each finished write and waits for the parent's go, so it is never far ahead;
// after the last go it keeps writing and is killed at once, usually inside a later write. Every
// reported write must be there and the file must open cleanly.
TEST_F(SettingsStoreDurabilityTest, KillDuringLaterWritesKeepsEveryReturnedWrite) {
  constexpr int kLastReported = 150;
  int done[2];
  int go[2];
  ASSERT_EQ(pipe(done), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(done[0]);
    close(go[1]);
    auto store = SettingsStore::Open(file_);
    for (int i = 0;; ++i) {
      store->SetInt("key" + std::to_string(i), i * 3);
      char c = 0;
      if (write(done[1], &i, sizeof i) != sizeof i) _exit(1);
      if (i < kLastReported && read(go[0], &c, 1) != 1) _exit(1);
    }
  }
  close(done[1]);
  close(go[0]);
  int reported = -1;
  while (read(done[0], &reported, sizeof reported) == sizeof reported && reported < kLastReported) {
    const char c = 1;
    ASSERT_EQ(write(go[1], &c, 1), 1);
  }
  kill(child, SIGKILL);
  close(done[0]);
  close(go[1]);
  ExpectKilled(child);
  ASSERT_EQ(reported, kLastReported);

  LogCapture log;
  auto store = SettingsStore::Open(file_);
  for (int i = 0; i <= kLastReported; ++i)
    ASSERT_EQ(store->GetInt("key" + std::to_string(i), -1), i * 3) << i;
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(test::DamagedCopies(file_).empty());
}

}  // namespace
}  // namespace eng
