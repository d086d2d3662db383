// Helpers for the storage tests: a temporary folder removed afterwards, raw file bytes, and the
// damaged copies that the settings store sets aside.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace eng::test {

// A fresh, uniquely named folder under the system temp folder; removed with its contents (even
// read-only ones) when the object goes away.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// Files next to `file` named "<file name>.damaged-*", without their journal files.
std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& file);
// Gives write permission back to everything under `dir`, so it can be removed.
void MakeWritable(const std::filesystem::path& dir);

// Permission bits do not stop root: a forked child gives up root first (to the user "nobody"),
// so a read-only folder refuses it as it refuses a player. Exits with 2 if it cannot.
void BecomeUnprivileged();
// Makes the folder `dir` and, when running as root, gives it to "nobody", so the child can change
// its permissions after BecomeUnprivileged.
std::filesystem::path FolderForUnprivileged(const std::filesystem::path& dir);

}  // namespace eng::test

// Checks inside a forked child, which cannot report through gtest: print and exit non-zero.
#define CHILD_REQUIRE(cond)                                           \
  do {                                                                \
    if (!(cond)) {                                                    \
      std::fprintf(stderr, "line %d: failed: %s\n", __LINE__, #cond); \
      _exit(1);                                                       \
    }                                                                 \
  } while (false)
