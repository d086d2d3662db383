// Replays the fuzz seeds (the shipped content) and every saved finding (fuzz/regressions) through
// the fuzz targets, so an input that once crashed the game is checked in every build, also under
// the sanitizers, and not only in fuzz runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzTargets.hpp"

namespace fuzz {
void PrintTo(const Target& t, std::ostream* os) {
  *os << t.name;
}
}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The inputs of a target: its seeds and findings in the source tree, and the shipped content.
std::vector<fs::path> Inputs(const std::string& target) {
  const fs::path fuzz = fs::path(WT_SOURCE_DIR) / "fuzz";
  const fs::path content = fs::path(WT_BINARY_DIR) / "content";
  std::vector<fs::path> files = FilesIn(fuzz / "regressions" / target);
  for (const fs::path& f : FilesIn(fuzz / "seeds" / target)) files.push_back(f);
  if (target == "scene")
    for (const fs::path& f : FilesIn(content / "scenes")) files.push_back(f);
  if (target == "catalogue") files.push_back(content / "catalogue.json");
  if (target == "finddiff") files.push_back(content / "finddiff.json");
  if (target == "image") {
    for (const fs::path& f : FilesIn(content / "sprites" / "particles")) files.push_back(f);
    files.push_back(content / "icons" / "wardrobe-town.png");
  }
  return files;
}

class FuzzRegression : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzRegression, EverySeedAndFindingRunsCleanly) {
  const std::vector<fs::path> files = Inputs(GetParam().name);
  ASSERT_FALSE(files.empty());
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.string());
    const std::vector<uint8_t> bytes = Bytes(f);
    EXPECT_EQ(GetParam().run(bytes.data(), bytes.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
