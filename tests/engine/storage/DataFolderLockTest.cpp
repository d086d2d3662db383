// One game per data folder: a second taker finds the folder in use until the first lets go, in
// this process or another; a process that dies in any way frees it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/storage/DataFolderLock.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;
using Outcome = eng::DataFolderLock::Outcome;

// Without `keep`, the lock is destroyed on return, so a successful take frees the folder again and
// the call only probes its state; pass `keep` to go on holding it.
Outcome TryTake(const fs::path& folder, std::unique_ptr<eng::DataFolderLock>* keep = nullptr) {
  Outcome outcome = Outcome::NoLock;
  std::string reason;
  auto lock = eng::DataFolderLock::Take(folder, outcome, reason);
  // A lock object comes back exactly when the outcome is Held; InUse and NoLock both come with
  // null.
  EXPECT_EQ(lock != nullptr, outcome == Outcome::Held) << reason;
  if (outcome == Outcome::InUse) {
    EXPECT_EQ(reason, folder.string() + " is in use by another running copy of the game");
  }
  if (keep) *keep = std::move(lock);
  return outcome;
}

TEST(DataFolderLock, TheSecondTakerFindsTheFolderInUseUntilTheFirstLetsGo) {
  testing_support::TempDir dir;
  const fs::path folder = dir.path() / "new data folder";
  std::unique_ptr<eng::DataFolderLock> first;
  ASSERT_EQ(TryTake(folder, &first), Outcome::Held) << "a missing folder is made";
  EXPECT_EQ(TryTake(folder), Outcome::InUse);
  EXPECT_EQ(TryTake(folder), Outcome::InUse);
  EXPECT_EQ(fs::file_size(folder / eng::DataFolderLock::kFileName), 0u) << "nothing is written into it";
  first.reset();
  // This probe can succeed only because reset() destroyed the first lock; its own lock is gone
  // again when the call returns.
  EXPECT_EQ(TryTake(folder), Outcome::Held);
  EXPECT_EQ(TryTake(dir.path() / "another folder"), Outcome::Held) << "folders are apart";
}

TEST(DataFolderLock, AKilledHolderFreesTheFolder) {
  testing_support::TempDir dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Outcome outcome;
    std::string reason;
    // Taken after the fork, so the lock belongs to the child alone and the parent competes for it
    // as a separate process.
    auto lock = eng::DataFolderLock::Take(dir.path(), outcome, reason);
    const char held = outcome == Outcome::Held ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(2);
    ::pause();  // holds it until killed
    ::_exit(0);
  }
  char held = 0;
  // Blocks until the child has tried to take the lock; without this wait the parent could get to
  // the folder first.
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(TryTake(dir.path()), Outcome::InUse) << "held by another process";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // kill() only sends the signal; waitpid() has since confirmed the child's end, so this take
  // cannot race with its exit.
  EXPECT_EQ(TryTake(dir.path()), Outcome::Held) << "the system freed it with the process";
}

TEST(DataFolderLock, AFolderThatCannotHoldALockFileIsSaidSo) {
  testing_support::TempDir dir;
  const fs::path notAFolder = dir.path() / "file";
  std::ofstream(notAFolder) << "x";
  // Starts as Held so that the NoLock check below proves Take set it.
  Outcome outcome = Outcome::Held;
  std::string reason;
  EXPECT_EQ(eng::DataFolderLock::Take(notAFolder, outcome, reason), nullptr);
  EXPECT_EQ(outcome, Outcome::NoLock);
  EXPECT_NE(reason.find("cannot open " + (notAFolder / ".lock").string()), std::string::npos) << reason;
}

}  // namespace
