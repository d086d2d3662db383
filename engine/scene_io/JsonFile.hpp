// Reading a JSON content file, with a readable reason on failure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/TypeInfo.hpp"

namespace eng {

// Content files are small; anything larger is refused before it is read.
inline constexpr std::uintmax_t kMaxJsonFileBytes = 64u << 20;

// Parses `text` into `out`. False with `error` set if it is not valid JSON (including
// numbers beyond the range of a double).
bool ParseJsonText(std::string_view text, Json& out, std::string& error);

// Parses the file at `path` into `out`. False with `error` set if it is not a readable
// file (missing, a folder, too large) or not valid JSON.
bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error);

}  // namespace eng
