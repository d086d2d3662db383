// Who the game is (from the build settings) and where it keeps its files.
//
// Folders follow the XDG base directories, each named after the bundle identifier so that the
// folder is easy to recognise and cannot clash with another program's:
//   data     $XDG_DATA_HOME/<bundle id>   (default ~/.local/share/<bundle id>)  kept files
//   cache    $XDG_CACHE_HOME/<bundle id>  (default ~/.cache/<bundle id>)        temporary files
//   pictures $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR entry of $XDG_CONFIG_HOME/user-dirs.dirs,
//            else ~/Pictures  (the user's own folder, shared with other programs)
// Relative XDG values are ignored, as the XDG rules require. A Set...Dir override (from the command
// line or a test) is used exactly as given, with no bundle id added; an empty path removes it.
// Every getter creates its folder if missing; a folder that cannot be created is logged once and
// still returned, so the file operation that follows fails and reports it.
#pragma once

#include <filesystem>
#include <string>

namespace eng {

class AppInfo {
 public:
  static std::string ProductName();
  static std::string BundleId();
  static std::string Version();

  static std::filesystem::path DataDir();
  static std::filesystem::path CacheDir();
  static std::filesystem::path PicturesDir();

  static void SetDataDir(const std::filesystem::path& dir);
  static void SetCacheDir(const std::filesystem::path& dir);
  static void SetPicturesDir(const std::filesystem::path& dir);
  static void ClearOverrides();
};

}  // namespace eng
