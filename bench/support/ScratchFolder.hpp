// ScratchFolder: a fresh folder of a benchmark's own for what the game saves. While it lasts the
// game's data, cache and pictures folders lie in it (so a run never touches the player's), and
// when it goes it takes the folder and those overrides with it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/AppInfo.hpp"

namespace bench_support {

class ScratchFolder {
 public:
  // A folder named `name` and the process id in the temporary folder.
  explicit ScratchFolder(const std::string& name)
      : root_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    std::filesystem::create_directories(root_ / "data", ec);
    eng::AppInfo::SetDataDir(root_ / "data");
    eng::AppInfo::SetCacheDir(root_ / "cache");
    eng::AppInfo::SetPicturesDir(root_ / "pictures");
  }
  ~ScratchFolder() {
    eng::AppInfo::ClearOverrides();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace bench_support
