// Find-the-difference picture pairs and their spot data.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/artgen/ArtData.hpp"
#include "tools/artgen/Jobs.hpp"

namespace artgen {

std::vector<Job> FindDiffJobs(const ArtData& data, const std::filesystem::path& out);

}  // namespace artgen
