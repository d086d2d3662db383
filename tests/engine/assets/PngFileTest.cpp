// Writing and reading picture files: round trip, and failures that must leave no partial file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "engine/assets/FileIO.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/Log.hpp"
#include "tests/engine/assets/TestPictures.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;
using assets_test::MakePattern;
using assets_test::SamePixels;

using testing_support::FilesIn;

// The level has to match as well as the text, so the same words logged at another level do not
// count.
bool HasWarningContaining(const eng::LogCapture& log, const std::string& part) {
  for (const auto& line : log.Lines()) {
    if (line.level == eng::LogLevel::Warning && line.text.find(part) != std::string::npos) return true;
  }
  return false;
}

// Makes every write past `bytes` bytes of a file fail with EFBIG, as a full disk would, and
// restores the old limit afterwards.
class FileSizeLimit {
 public:
  // The limit holds for the whole process, not for one file, so keep the scope down to the write
  // under test.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Going past the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored the write returns an error instead, so this has to come before the limit drops.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // The hard limit stays as it was: an ordinary process may raise its soft limit again up to the
    // hard one, but cannot raise a hard limit it has lowered.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // Limit first, handler second: the other way round, an oversized write in between could still
    // end the process.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST(PngFile, WriteThenReadGivesTheSamePicturesAndReplacesAnOldFile) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "Wardrobe Town0.png";
  ASSERT_TRUE(eng::WritePngFile(file, *MakePattern(20, 10, 1)));
  auto second = MakePattern(33, 12, 2);
  ASSERT_TRUE(eng::WritePngFile(file, *second));
  auto read = eng::DecodeImageFile(file);
  ASSERT_TRUE(read);
  EXPECT_TRUE(SamePixels(*read, *second));
  EXPECT_EQ(read->name, "Wardrobe Town0");
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"Wardrobe Town0.png"}) << "no temporary file left";
  // mkstemp creates files that their owner alone can access, so a temporary renamed into place as
  // it is would fail here.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST(PngFile, UnwritablePlacesFailCleanlyWithALogLine) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "plain-file") << "x";
  const fs::path places[] = {
      dir.path() / "no-such-folder" / "a.png",  // folder missing
      dir.path() / "plain-file" / "a.png",      // "folder" is a file
      dir.path() / "",                          // no file name
  };
  for (const fs::path& p : places) {
    // A fresh capture for each place, so an earlier warning cannot pass for this one's.
    eng::LogCapture log;
    EXPECT_FALSE(eng::WritePngFile(p, *MakePattern(4, 4))) << p;
    EXPECT_TRUE(HasWarningContaining(log, "Cannot write picture")) << p;
  }
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"plain-file"});
}

TEST(PngFile, FullDiskKeepsTheOldFileAndLeavesNoPartialOne) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "shot.png";
  auto old = MakePattern(8, 8, 5);
  ASSERT_TRUE(eng::WritePngFile(file, *old));
  const auto oldSize = fs::file_size(file);

  eng::LogCapture log;
  bool written = true;
  {
    // The old 8x8 picture holds 256 bytes of pixels, the new 200x200 one 160000, so the limit lets
    // the new file begin and then cuts it off.
    FileSizeLimit limit(oldSize + 100);
    // Noise does not compress: the new file is far larger than the limit.
    written = eng::WritePngFile(file, *MakePattern(200, 200, 6));
  }
  EXPECT_FALSE(written);
  EXPECT_TRUE(HasWarningContaining(log, "Cannot write picture"));
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"shot.png"});
  auto read = eng::DecodeImageFile(file);
  ASSERT_TRUE(read);
  EXPECT_TRUE(SamePixels(*read, *old));
}

TEST(PngFile, MissingOrDamagedFileDecodesToNothingWithThePathInTheLog) {
  testing_support::TempDir dir;
  // The eight signature bytes are those of a real PNG, so the damage lies in what follows them.
  std::ofstream(dir.path() / "broken.png") << "\x89PNG\r\n\x1a\n not really";
  for (const char* name : {"absent.png", "broken.png"}) {
    eng::LogCapture log;
    std::string error;
    EXPECT_EQ(eng::DecodeImageFile(dir.path() / name, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(HasWarningContaining(log, name));
  }
  // A folder is not a picture either.
  EXPECT_FALSE(eng::ReadFileBytes(dir.path()));
}

}  // namespace
