// Builds the list of everything the game's content needs and writes it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/ArtData.hpp"
#include "tools/artgen/Jobs.hpp"

namespace artgen {

struct GenerateOptions {
  std::filesystem::path out;  // the content folder
  int threads = 2;
  std::string only;  // when set, only jobs whose name starts with it run
};

// Every job of a full generation, named "<group>/<what>", e.g. "item/dress_3".
std::vector<Job> AllJobs(const ArtData& data, const GenerateOptions& o);

// The catalogue data file the wardrobe reads.
void WriteCatalogue(const ArtData& data, const std::filesystem::path& file);

std::filesystem::path SpritePath(const std::filesystem::path& out, const std::string& resource);

}  // namespace artgen
