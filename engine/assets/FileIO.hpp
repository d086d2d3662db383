// Whole-file reads and crash-safe whole-file writes, shared by the image codec, Resources and the
// platform's file writer (pictures, the share file). Reads are bounded: a file larger than the
// caller's bound is refused before any of it is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

// The most ReadFileBytes reads unless told otherwise: far above any file the game reads whole
// (content, pictures), far below what would take the machine's memory.
inline constexpr size_t kMaxReadFileBytes = size_t{256} << 20;

// Reads a whole file of at most `maxBytes` bytes. On failure returns nullopt and, if `error` is
// given, a reason ("No such file or directory", "is too large (N bytes, at most M)", ...). The size
// is judged before reading; a file that grows past the bound while it is read is refused too.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  std::string* error = nullptr,
                                                  size_t maxBytes = kMaxReadFileBytes);

// Reads the first `maxBytes` bytes of a file (all of a shorter one); failures as ReadFileBytes.
std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes,
                                                 std::string* error = nullptr);

// Writes `bytes` to a temporary file next to `path` (".writing-XXXXXX"), flushes it to the disk, renames it
// over `path` and flushes the folder. Either the whole new content is in place when this returns true, or
// `path` is untouched (an older file stays as it was) and no temporary file is left behind; `error` then
// names the step and the system's reason ("writing: No space left on device").
//
// With Existing::Keep the write never replaces a file: when `path` exists (or appears meanwhile)
// the write fails with kFileExistsError and the existing file keeps its bytes. The final step is
// then a hard link, which never replaces its target; where the file system has no hard links (a
// FAT card, the browser's file system) it is a rename after a check that the name is free.
enum class Existing { Replace, Keep };
inline constexpr const char* kFileExistsError = "there is a file of that name already";
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr, Existing existing = Existing::Replace);

// The prefix of the temporary files WriteFileAtomically makes (".writing-" and six characters).
inline constexpr const char* kTemporaryPrefix = ".writing-";
// Whether a file name is one of those temporary files.
bool IsTemporaryWriteName(const std::string& fileName);
// Removes the temporary files that writes cut off by a killed process left in `folder` and in its
// direct subfolders, recognised by their name only. Only for a folder that no other running copy
// of the game writes to (see DataFolderLock). Returns how many were removed; a file that cannot
// be removed is logged.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// The steps of WriteFileAtomically that can fail on a real disk, in their order. Writing goes in
// chunks of at most kFileWriteChunk bytes, each one a Write step.
enum class FileStep { Create, Write, Sync, Close, Rename };
inline constexpr size_t kFileWriteChunk = 65536;

// Fault injection for tests: while a FileFaults is set in eng::Devices(), every step
// of WriteFileAtomically asks it first, and fails with the errno it returns as if the disk had
// (ENOSPC for a full disk, EIO for a broken one, EACCES or EXDEV for a refused rename). The game
// never sets one.
class FileFaults {
 public:
  virtual ~FileFaults() = default;
  // The errno that `step` of writing `target` fails with; 0 lets the step run.
  virtual int Inject(FileStep step, const std::filesystem::path& target) = 0;
};

}  // namespace eng
