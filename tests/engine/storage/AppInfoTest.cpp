// App identity from the build settings and the folders from the XDG base directories.
#include "engine/core/AppInfo.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "BuildSettings.hpp"
#include "StorageTestUtil.hpp"
#include "engine/core/Log.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Gives each test a clean environment: the variables that steer the folders are saved and unset,
// HOME points into a temporary folder, and everything is put back afterwards. The developer's real
// folders are thus not used.
class AppInfoTest : public ::testing::Test {
 protected:
  // A test that sets another variable must add it here, or its value leaks into the tests that
  // follow.
  static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR",
                                               "XDG_CONFIG_HOME"};

  void SetUp() override {
    Log::SetConsole(false);
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // An empty optional means the variable was unset, which differs from set but empty, so
      // TearDown can restore either state. The text is copied because the pointer from getenv may
      // not survive later changes to the environment.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
    // Has to follow the loop, which unsets HOME as well.
    setenv("HOME", Home().c_str(), 1);
    // Overrides belong to the process, not to the fixture, so they are cleared on both sides of a
    // test.
    AppInfo::ClearOverrides();
  }

  void TearDown() override {
    AppInfo::ClearOverrides();
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

  // Only a path; the fixture does not create it. Folders expected below it have to be made
  // together with their parents.
  fs::path Home() const { return folder_ / "home"; }
  static fs::path Bundle() { return build_settings::kBundleId; }

  test::TempFolder folder_;
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(AppInfoTest, IdentityComesFromTheBuildSettings) {
  EXPECT_EQ(AppInfo::ProductName(), build_settings::kProductName);
  // The literal pins the setting itself; the comparison above would accept any name.
  EXPECT_EQ(AppInfo::ProductName(), "Wardrobe Town");
  EXPECT_EQ(AppInfo::BundleId(), build_settings::kBundleId);
  EXPECT_FALSE(AppInfo::BundleId().empty());
  EXPECT_EQ(AppInfo::Version(), build_settings::kVersion);
}

TEST_F(AppInfoTest, WithoutXdgVariablesFoldersLiveUnderHomeAndAreCreated) {
  const fs::path data = Home() / ".local/share" / Bundle();
  const fs::path cache = Home() / ".cache" / Bundle();
  const fs::path pictures = Home() / "Pictures";
  EXPECT_EQ(AppInfo::DataDir(), data);
  EXPECT_EQ(AppInfo::CacheDir(), cache);
  EXPECT_EQ(AppInfo::PicturesDir(), pictures);
  // Comes after the getters because asking for a folder is what creates it. Pictures has no bundle
  // subfolder, unlike data and cache.
  for (const auto& dir : {data, cache, pictures}) EXPECT_TRUE(fs::is_directory(dir)) << dir;
}

TEST_F(AppInfoTest, XdgVariablesAreHonoured) {
  setenv("XDG_DATA_HOME", (folder_ / "xdg-data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (folder_ / "xdg-cache").c_str(), 1);
  setenv("XDG_PICTURES_DIR", (folder_ / "xdg-pictures").c_str(), 1);
  EXPECT_EQ(AppInfo::DataDir(), folder_ / "xdg-data" / Bundle());
  EXPECT_EQ(AppInfo::CacheDir(), folder_ / "xdg-cache" / Bundle());
  EXPECT_EQ(AppInfo::PicturesDir(), folder_ / "xdg-pictures");
  for (const char* dir : {"xdg-data", "xdg-cache", "xdg-pictures"})
    EXPECT_TRUE(fs::is_directory(folder_ / dir));
  // The default location must not be created as a side effect when a variable points elsewhere.
  EXPECT_FALSE(fs::exists(Home() / ".local"));
}

TEST_F(AppInfoTest, RelativeXdgValuesAreIgnored) {
  // A value that is not absolute counts as unset, so files do not end up relative to the working
  // directory.
  setenv("XDG_DATA_HOME", "relative/data", 1);
  setenv("XDG_CACHE_HOME", "", 1);
  setenv("XDG_PICTURES_DIR", "pictures", 1);
  EXPECT_EQ(AppInfo::DataDir(), Home() / ".local/share" / Bundle());
  EXPECT_EQ(AppInfo::CacheDir(), Home() / ".cache" / Bundle());
  EXPECT_EQ(AppInfo::PicturesDir(), Home() / "Pictures");
}

TEST_F(AppInfoTest, PicturesFolderFromUserDirsFile) {
  struct Case {
    const char* line;
    fs::path expected;
  };
  // Covers $HOME expansion, an absolute path with a space, and a commented line that must not
  // count.
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", Home() / "Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/shared pictures\"", "/srv/shared pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/\"", Home() / "Pictures"},  // set to home itself: no pictures folder
      {"# XDG_PICTURES_DIR=\"$HOME/Commented\"", Home() / "Pictures"},
  };
  const fs::path config = folder_ / "config";
  fs::create_directories(config);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  for (const auto& c : cases) {
    // Rewritten for each case with no reset in between, so the getter has to read the file again
    // on each call. The desktop line comes first to show that entries are picked by key, not by
    // position.
    test::WriteBytes(config / "user-dirs.dirs",
                     std::string("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n") + c.line + "\n");
    // Only the path is compared: "/srv" may not be creatable here, which is logged, not fatal.
    EXPECT_EQ(AppInfo::PicturesDir(), c.expected) << c.line;
  }
  setenv("XDG_PICTURES_DIR", (folder_ / "env-wins").c_str(), 1);
  EXPECT_EQ(AppInfo::PicturesDir(), folder_ / "env-wins");
}

TEST_F(AppInfoTest, OverridesWinAndCanBeRemoved) {
  setenv("XDG_DATA_HOME", (folder_ / "xdg-data").c_str(), 1);
  AppInfo::SetDataDir(folder_ / "cli/data");
  AppInfo::SetCacheDir(folder_ / "cli/cache");
  AppInfo::SetPicturesDir(folder_ / "cli/pictures");
  EXPECT_EQ(AppInfo::DataDir(), folder_ / "cli/data");
  EXPECT_EQ(AppInfo::CacheDir(), folder_ / "cli/cache");
  EXPECT_EQ(AppInfo::PicturesDir(), folder_ / "cli/pictures");
  for (const char* dir : {"cli/data", "cli/cache", "cli/pictures"})
    EXPECT_TRUE(fs::is_directory(folder_ / dir));

  // An empty path removes this one override. Data falls back to the XDG variable set above, and
  // the cache override stays.
  AppInfo::SetDataDir({});
  EXPECT_EQ(AppInfo::DataDir(), folder_ / "xdg-data" / Bundle());
  EXPECT_EQ(AppInfo::CacheDir(), folder_ / "cli/cache");
}

TEST_F(AppInfoTest, FolderThatCannotBeCreatedIsLoggedOnceAndStillReturned) {
  // A regular file in the parent's place makes creation fail even for root, whom folder
  // permissions would not stop.
  test::WriteBytes(folder_ / "blocker", "a file, not a folder");
  const fs::path wanted = folder_ / "blocker/data";
  AppInfo::SetDataDir(wanted);
  // Starts after the override is set, so the single line counted below comes from the two getter
  // calls.
  LogCapture log;
  EXPECT_EQ(AppInfo::DataDir(), wanted);
  EXPECT_EQ(AppInfo::DataDir(), wanted);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_NE(log.Lines()[0].text.find(wanted.string()), std::string::npos);
}

}  // namespace
}  // namespace eng
