// A fresh temporary folder, removed with everything in it when the object goes; and what the
// file tests ask of a folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "wt-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The names of the entries of `dir`, sorted.
std::vector<std::string> FilesIn(const std::filesystem::path& dir);
// The bytes of `file` as text, or "<unreadable>".
std::string FileText(const std::filesystem::path& file);

}  // namespace testing_support
