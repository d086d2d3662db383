// FileWriter: how the game puts a whole file on the disk (pictures, the share file). Each write is
// atomic: either the whole new content is in place when it returns true, or the target is left
// as it was and the reason is given. Reached through eng::ServiceSlot<FileWriter>; when the slot
// is empty, files go straight to the disk. Tests put a FaultyFileWriter in the slot to make
// writes fail as a full disk, a write error or a failed rename would.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  virtual bool WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                               std::string* error) = 0;
};

// Temporary file next to the target, written, flushed to the disk (fsync) and renamed over it.
class DiskFileWriter : public FileWriter {
 public:
  bool WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                       std::string* error) override;
};

// Writes through the current writer, or the disk when none is set.
bool WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error);

}  // namespace platform
