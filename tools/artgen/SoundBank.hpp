// The game's sounds, synthesised: the theme tune and the short effects.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/artgen/Jobs.hpp"

namespace artgen {

std::vector<Job> SoundJobs(const std::filesystem::path& out);

}  // namespace artgen
