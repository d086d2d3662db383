/*
 * Makes a uniquely named folder under the system's temporary path, deletes it when the object
 * goes, and reads names and contents back for assertions.
 */
#include "tests/support/TempDir.hpp"

#include <algorithm>
#include <random>

#include "engine/assets/FileIO.hpp"

namespace testing_support {

TempDir::TempDir(const std::string& prefix) {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  // Draws another suffix while the name is taken, since the destructor deletes whatever path_
  // names.
  do {
    path_ = base / (prefix + "-" + std::to_string(rd()));
  } while (std::filesystem::exists(path_));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error_code, a failed removal doesn't throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  // directory_iterator promises no order, so sorting keeps comparisons stable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string FileText(const std::filesystem::path& file) {
  auto bytes = eng::ReadFileBytes(file);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "<unreadable>";
}

}  // namespace testing_support
