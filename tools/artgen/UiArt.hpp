// UI art: buttons, panels, menu background, title, particles.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/artgen/ArtData.hpp"
#include "tools/artgen/Jobs.hpp"

namespace artgen {

std::vector<Job> UiJobs(const ArtData& data, const std::filesystem::path& out);

}  // namespace artgen
