// Reading a JSON content file, with a readable reason on failure.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/TypeInfo.hpp"

namespace eng {

// Parses the file at `path` into `out`. False with `error` set if it cannot be read or is
// not valid JSON.
bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error);

}  // namespace eng
