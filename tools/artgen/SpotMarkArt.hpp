// The find-the-difference marks that tell found, hinted and missed apart by shape: a tick
// badge, a dashed ring, a dotted ring with an exclamation badge and a cross (all 160 x 160,
// the size of the found ring they sit with).
#pragma once

#include <filesystem>
#include <vector>

#include "tools/artgen/Jobs.hpp"

namespace artgen {

std::vector<Job> SpotMarkJobs(const std::filesystem::path& out);

}  // namespace artgen
