/*
 * Works out the folders the program uses. A folder getter tries its sources in order of priority,
 * takes the first that is not empty and passes it through Ensure, which creates it. The sources
 * are consulted again on each call, so a changed override or variable shows at the next one. One
 * mutex guards both the overrides and the record of failures already logged.
 */
#include "engine/core/AppInfo.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>

#include "BuildSettings.hpp"
#include "engine/core/Log.hpp"

namespace eng {
namespace {

struct Overrides {
  std::mutex mutex;
  std::filesystem::path data, cache, pictures;
  std::set<std::filesystem::path> reported;  // folders whose creation failure was logged
};

// Built on first use, so it also works when called from another file's static initialiser.
Overrides& State() {
  static Overrides state;
  return state;
}

// An XDG variable counts only when set to an absolute path.
std::filesystem::path AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  // An empty value is rejected too: its first character is the terminator, not a slash.
  if (!value || value[0] != '/') return {};
  return value;
}

// Tries HOME, then the user database, then the temporary folder.
std::filesystem::path Home() {
  if (auto home = AbsoluteEnv("HOME"); !home.empty()) return home;
  std::string buffer(16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives result 0 with `found` null, so both are tested. The strings of
  // `found` lie in `buffer`.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  std::error_code ec;
  // With an error code this returns an empty path on failure instead of throwing.
  return std::filesystem::temp_directory_path(ec);
}

std::filesystem::path XdgBase(const char* variable, const char* fallbackUnderHome) {
  if (auto dir = AbsoluteEnv(variable); !dir.empty()) return dir;
  return Home() / fallbackUnderHome;
}

// Reads XDG_PICTURES_DIR from user-dirs.dirs: lines like XDG_PICTURES_DIR="$HOME/Pictures".
std::filesystem::path UserDirsPictures() {
  std::ifstream in(XdgBase("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  const std::string prefix = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    // The prefix has 18 characters, so the 33 of XDG_PICTURES_DIR="$HOME/Pictures" leave 33 - 18 -
    // 1 = 14: $HOME/Pictures.
    if (!line.starts_with(prefix) || !line.ends_with('"')) continue;
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    if (value.starts_with("$HOME")) {
      const std::string rest = value.substr(5);
      if (rest.empty() || rest == "/") return {};  // set to the home folder itself: no pictures folder
      if (!rest.starts_with('/')) return {};
      // The slash must go: appending the absolute "/Pictures" would replace the home path instead
      // of extending it.
      return Home() / rest.substr(1);
    }
    if (value.starts_with('/')) return value;
  }
  return {};
}

std::filesystem::path Ensure(std::filesystem::path dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Overrides& s = State();
    std::lock_guard lock(s.mutex);
    if (s.reported.insert(dir).second)
      Log::Warning("Cannot create folder " + dir.string() + ": " + ec.message());
  }
  return dir;
}

// Returns a copy and releases the lock, as Ensure may take the same non-recursive mutex
// afterwards.
std::filesystem::path Override(std::filesystem::path Overrides::*which) {
  Overrides& s = State();
  std::lock_guard lock(s.mutex);
  return s.*which;
}

void SetOverride(std::filesystem::path Overrides::*which, const std::filesystem::path& dir) {
  Overrides& s = State();
  std::lock_guard lock(s.mutex);
  s.*which = dir;
}

}  // namespace

std::string AppInfo::ProductName() {
  return build_settings::kProductName;
}
std::string AppInfo::BundleId() {
  return build_settings::kBundleId;
}
std::string AppInfo::Version() {
  return build_settings::kVersion;
}

std::filesystem::path AppInfo::DataDir() {
  if (auto dir = Override(&Overrides::data); !dir.empty()) return Ensure(dir);
  return Ensure(XdgBase("XDG_DATA_HOME", ".local/share") / BundleId());
}

std::filesystem::path AppInfo::CacheDir() {
  if (auto dir = Override(&Overrides::cache); !dir.empty()) return Ensure(dir);
  return Ensure(XdgBase("XDG_CACHE_HOME", ".cache") / BundleId());
}

std::filesystem::path AppInfo::PicturesDir() {
  if (auto dir = Override(&Overrides::pictures); !dir.empty()) return Ensure(dir);
  if (auto dir = AbsoluteEnv("XDG_PICTURES_DIR"); !dir.empty()) return Ensure(dir);
  if (auto dir = UserDirsPictures(); !dir.empty()) return Ensure(dir);
  return Ensure(Home() / "Pictures");
}

void AppInfo::SetDataDir(const std::filesystem::path& dir) {
  SetOverride(&Overrides::data, dir);
}
void AppInfo::SetCacheDir(const std::filesystem::path& dir) {
  SetOverride(&Overrides::cache, dir);
}
void AppInfo::SetPicturesDir(const std::filesystem::path& dir) {
  SetOverride(&Overrides::pictures, dir);
}

// Leaves `reported` alone, so a folder already warned about stays silent.
void AppInfo::ClearOverrides() {
  Overrides& s = State();
  std::lock_guard lock(s.mutex);
  s.data.clear();
  s.cache.clear();
  s.pictures.clear();
}

}  // namespace eng
