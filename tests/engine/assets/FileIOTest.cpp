// The file layer's bounds and its no-replace write: reads refuse files larger than their bound
// before reading them, a write that must not replace a file never does (also when the file comes
// into being while it writes), and the temporaries of cut-off writes are found by name only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/FileIO.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ServiceRegistry.hpp"
#include "tests/support/ScopedService.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

using testing_support::FilesIn;

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(FileIO, AFileOverTheBoundIsRefusedByItsSizeBeforeItIsRead) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "Wardrobe Town0.png";
  // A 2 GB file that is almost all hole: reading it whole would take 2 GB of memory.
  std::ofstream(file) << "a picture's start";
  fs::resize_file(file, uintmax_t{2} << 30);
  std::string error;
  EXPECT_FALSE(eng::ReadFileBytes(file, &error, 1 << 20));
  EXPECT_EQ(error, "is too large (2147483648 bytes, at most 1048576)");
  EXPECT_FALSE(eng::ReadFileBytes(file, &error)) << "the default bound holds too";
  auto head = eng::ReadFileHead(file, 17, &error);
  ASSERT_TRUE(head) << error;
  EXPECT_EQ(std::string(head->begin(), head->end()), "a picture's start") << "a head is read within a bound";

  // A file that claims no size (a device) is cut off at the bound, not read on.
  EXPECT_FALSE(eng::ReadFileBytes("/dev/zero", &error, 4096));
  EXPECT_EQ(error, "is too large (4097 bytes, at most 4096)");
  const fs::path exact = dir.path() / "exact";
  std::ofstream(exact) << std::string(4096, 'e');
  EXPECT_EQ(eng::ReadFileBytes(exact, &error, 4096)->size(), 4096u) << "the bound itself is allowed";
}

TEST(FileIO, AWriteThatKeepsExistingFilesNeverReplacesOne) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "Wardrobe Town3.png";
  std::string error;
  ASSERT_TRUE(eng::WriteFileAtomically(file, Bytes("new"), &error, eng::Existing::Keep)) << error;
  EXPECT_EQ(testing_support::FileText(file), "new");

  std::ofstream(file, std::ios::trunc) << "the player's picture";
  EXPECT_FALSE(eng::WriteFileAtomically(file, Bytes("another"), &error, eng::Existing::Keep));
  EXPECT_EQ(error, eng::kFileExistsError);
  EXPECT_EQ(testing_support::FileText(file), "the player's picture");
  fs::create_directory(dir.path() / "Wardrobe Town4.png");  // a folder takes the name as well
  EXPECT_FALSE(
      eng::WriteFileAtomically(dir.path() / "Wardrobe Town4.png", Bytes("x"), &error, eng::Existing::Keep));
  EXPECT_EQ(error, eng::kFileExistsError);
  EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{"Wardrobe Town3.png", "Wardrobe Town4.png"}))
      << "no temporary file is left";
}

// The name is taken while the bytes are being written (another program): the write still keeps it.
TEST(FileIO, AFileThatAppearsDuringTheWriteIsKept) {
  class AppearsAtRename : public eng::FileFaults {
   public:
    int Inject(eng::FileStep step, const fs::path& target) override {
      if (step == eng::FileStep::Rename) std::ofstream(target) << "came meanwhile";
      return 0;
    }
  } appears;
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "Wardrobe Town0.png";
  std::string error;
  bool written;
  {
    testing_support::ScopedService<eng::FileFaults> installed{&appears};
    written = eng::WriteFileAtomically(file, Bytes("mine"), &error, eng::Existing::Keep);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(error, eng::kFileExistsError);
  EXPECT_EQ(testing_support::FileText(file), "came meanwhile");
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"Wardrobe Town0.png"});
}

TEST(FileIO, LeftoverTemporariesAreRemovedByTheirNameOnly) {
  testing_support::TempDir dir;
  fs::create_directories(dir.path() / "doll gallery" / "deeper");
  const std::vector<fs::path> leftovers = {dir.path() / ".writing-Ab3xYz", dir.path() / ".writing-000000",
                                           dir.path() / "doll gallery" / ".writing-q1W2e3"};
  const std::vector<fs::path> kept = {
      dir.path() / "Wardrobe Town0.png",
      dir.path() / ".writing-short",
      dir.path() / ".writing-Ab3xYz.png",
      dir.path() / ".writing-a-b-c-",
      dir.path() / "settings.sqlite3",
      dir.path() / "x.writing-Ab3xYz",
      dir.path() / "doll gallery" / "deeper" / ".writing-Ab3xYz"};  // two levels down: not ours
  for (const auto& f : leftovers) std::ofstream(f) << "cut off";
  for (const auto& f : kept) std::ofstream(f) << "kept";
  fs::create_directory(dir.path() / ".writing-folder");  // a folder of such a name is left alone
  eng::LogCapture log;
  EXPECT_EQ(eng::RemoveLeftoverTemporaries(dir.path()), 3);
  for (const auto& f : leftovers) EXPECT_FALSE(fs::exists(f)) << f;
  for (const auto& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_TRUE(log.Contains("Removed 3 unfinished writes left in " + dir.path().string()));
  EXPECT_EQ(eng::RemoveLeftoverTemporaries(dir.path() / "missing"), 0) << "a missing folder is no error";

  // The names mkstemp makes for the write's temporary file are of that form.
  std::string name = (dir.path() / (std::string(eng::kTemporaryPrefix) + "XXXXXX")).string();
  const int fd = ::mkstemp(name.data());
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_TRUE(eng::IsTemporaryWriteName(fs::path(name).filename().string()));
}

}  // namespace
