// Faults injected into the file layer's atomic write at each step where a real disk fails: the
// write reports failure with the step and the system's reason, an older file keeps its bytes, no
// temporary file is left, and the next write works once the disk does.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "engine/assets/FileIO.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ServiceRegistry.hpp"
#include "tests/engine/assets/TestPictures.hpp"
#include "tests/support/ScopedService.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

// Fails the `nth` occurrence (1-based) of one step with `error`; every other step runs.
class OneFault : public eng::FileFaults {
 public:
  // Installed while it lives.
  OneFault(eng::FileStep step, int error, int nth) : step_(step), error_(error), nth_(nth) {}
  int Inject(eng::FileStep step, const fs::path&) override {
    if (step != step_) return 0;
    return ++seen_ == nth_ ? error_ : 0;
  }
  int seen() const { return seen_; }

 private:
  eng::FileStep step_;
  int error_, nth_, seen_ = 0;
  testing_support::ScopedService<eng::FileFaults> installed_{this};
};

using testing_support::FilesIn;

struct FaultCase {
  const char* name;
  eng::FileStep step;
  int error;
  int nth;             // which occurrence of the step fails
  const char* reason;  // in the error text; empty: the write succeeds all the same
};

TEST(FileIOFault, EachFailingStepKeepsTheOldFileAndLeavesNothingBehind) {
  using S = eng::FileStep;
  const FaultCase cases[] = {
      {"no inode left for the temporary file", S::Create, ENOSPC, 1,
       "creating a temporary file: No space left on device"},
      {"disk full after the first chunk", S::Write, ENOSPC, 2, "writing: No space left on device"},
      {"write error", S::Write, EIO, 1, "writing: Input/output error"},
      {"sync error", S::Sync, EIO, 1, "flushing it to the disk: Input/output error"},
      {"error reported at close (network file systems)", S::Close, EIO, 1, "closing it: Input/output error"},
      {"rename refused", S::Rename, EACCES, 1, "renaming it into place: Permission denied"},
      {"rename across file systems", S::Rename, EXDEV, 1,
       "renaming it into place: Invalid cross-device link"},
      {"interrupted write is retried", S::Write, EINTR, 2, ""},
  };
  // Three chunks, so a disk can fill up with part of the file written.
  const std::string fresh(2 * eng::kFileWriteChunk + 100, 'n');
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(fresh.data()), fresh.size());
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "Wardrobe Town0.png";
    std::ofstream(file) << "the older picture";
    std::string error;
    bool written;
    {
      OneFault fault(c.step, c.error, c.nth);
      written = eng::WriteFileAtomically(file, bytes, &error);
      EXPECT_GE(fault.seen(), c.nth) << "the step was reached";
    }
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{file.filename().string()}) << "no temporary file";
    if (*c.reason == '\0') {
      EXPECT_TRUE(written) << error;
      EXPECT_EQ(testing_support::FileText(file), fresh);
      continue;
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(testing_support::FileText(file), "the older picture");
    // The disk works again: the same write goes through.
    EXPECT_TRUE(eng::WriteFileAtomically(file, bytes, &error)) << error;
    EXPECT_EQ(testing_support::FileText(file), fresh);
  }
}

// A picture that cannot be written says so in one warning with the reason, and nothing appears.
TEST(FileIOFault, APictureThatCannotBeWrittenIsOneWarningAndNoFile) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "shot.png";
  eng::LogCapture log;
  {
    OneFault fault(eng::FileStep::Write, ENOSPC, 1);
    EXPECT_FALSE(eng::WritePngFile(file, *assets_test::MakePattern(64, 64)));
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Warning);
  EXPECT_EQ(log.Lines()[0].text,
            "Cannot write picture " + file.string() + ": writing: No space left on device");
  EXPECT_TRUE(FilesIn(dir.path()).empty());
}

}  // namespace
