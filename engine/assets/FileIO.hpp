// Whole-file reads and crash-safe whole-file writes, shared by the image codec and Resources.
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

// Writes `bytes` to a temporary file next to `path`, flushes it to the disk, renames it over
// `path` and flushes the folder. Either the whole new content is in place when this returns
// true, or `path` is untouched (an older file stays as it was) and no temporary file is left
// behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);

}  // namespace eng
