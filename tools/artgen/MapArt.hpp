// The town map: background, the four shops (open and locked), the girl's map figures and the road data.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/artgen/ArtData.hpp"
#include "tools/artgen/Jobs.hpp"

namespace artgen {

std::vector<Job> MapJobs(const ArtData& data, const std::filesystem::path& out);

}  // namespace artgen
