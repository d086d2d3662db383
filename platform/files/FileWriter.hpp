// FileWriter: how the game puts a whole file on the disk (pictures, the share file). Each write is
// atomic: either the whole new content is in place when it returns true, or the target is left
// as it was and the reason is given. Reached through eng::Devices().Get<FileWriter>(); when none
// is set, files go straight to the disk. Tests install a FaultyFileWriter to make
// writes fail as a full disk, a write error or a failed rename would.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/assets/FileIO.hpp"

namespace platform {

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // `existing`: whether an existing file at `path` may be replaced (see eng::WriteFileAtomically).
  virtual bool WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                               std::string* error, eng::Existing existing) = 0;
};

// Temporary file next to the target, written, flushed to the disk (fsync) and renamed over it.
class DiskFileWriter : public FileWriter {
 public:
  bool WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error,
                       eng::Existing existing) override;
};

// Writes through the current writer, or the disk when none is set. With Existing::Keep an existing
// file is never replaced (the write fails with eng::kFileExistsError).
bool WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error,
               eng::Existing existing = eng::Existing::Replace);

}  // namespace platform
