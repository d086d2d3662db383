// Whole-file reads and crash-safe whole-file writes, shared by the image codec, Resources and the
// platform's file writer (pictures, the share file).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

// Reads a whole file. On failure returns nullopt and, if `error` is given, a reason
// ("No such file or directory", ...).
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  std::string* error = nullptr);

// Reads the first `maxBytes` bytes of a file (all of a shorter one); failures as ReadFileBytes.
std::optional<std::vector<uint8_t>> ReadFileHead(const std::filesystem::path& path, size_t maxBytes,
                                                 std::string* error = nullptr);

// Writes `bytes` to a temporary file next to `path` (".writing-XXXXXX"), flushes it to the disk, renames it
// over `path` and flushes the folder. Either the whole new content is in place when this returns true, or
// `path` is untouched (an older file stays as it was) and no temporary file is left behind; `error` then
// names the step and the system's reason ("writing: No space left on device").
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);

// The steps of WriteFileAtomically that can fail on a real disk, in their order. Writing goes in
// chunks of at most kFileWriteChunk bytes, each one a Write step.
enum class FileStep { Create, Write, Sync, Close, Rename };
inline constexpr size_t kFileWriteChunk = 65536;

// Fault injection for tests: while a FileFaults is set in eng::ServiceSlot<FileFaults>, every step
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
