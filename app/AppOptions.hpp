// AppOptions: the command line of wardrobe-town.
//
//   --data-dir DIR, --cache-dir DIR, --pictures-dir DIR   folders instead of the XDG ones
//   --window WxH        window size (default 540x960; sides 16 to 8192, at most 4096x4096 pixels in
//                       all). The game screen is the largest 9:16 rectangle inside it (bars around);
//                       --headless lays out as that window and draws only the game screen
//   --headless          no window and no sound: frames are drawn in memory
//   --fixed-dt S        every frame counts S seconds, above 0 and at most 3600 (headless default: 1/60)
//   --frames N          quit after N frames (N, like --seed and --scene, in plain decimal digits)
//   --log FILE          also write the debug log to FILE
//   --ads on|off|unsupported
//   --seed N            seed of the engine's random numbers
//   --scene N           the scene to start in (default 0, the menu)
//   --script FILE       an input script (docs/scripting.md)
//   --dev "COMMAND"     run a development command once the first scene is up (one per --dev;
//                       repeat --dev for more)
//   --version, --help
// A bad argument gives one line on stderr and exit code 2.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/launch/LaunchOptions.hpp"

namespace app {

inline constexpr int kExitBadArguments = 2;

struct AppOptions {
  std::filesystem::path dataDir, cacheDir, picturesDir;  // empty: the XDG folders
  int windowWidth = 540;
  int windowHeight = 960;
  bool headless = false;
  std::optional<float> fixedDt;
  long long frames = 0;  // 0: no limit
  std::string logFile;
  platform::AdsMode ads = platform::AdsMode::On;
  std::optional<uint64_t> seed;
  int scene = 0;
  std::filesystem::path script;
  std::vector<std::string> devCommands;
};

struct ParseOutcome {
  std::optional<AppOptions> options;  // none: exit with exitCode
  int exitCode = 0;
  std::string out;  // for stdout (help, version)
  std::string err;  // for stderr (one line)
};

// `args` without the program name.
ParseOutcome ParseAppOptions(const std::vector<std::string>& args);
ParseOutcome ParseAppOptions(int argc, const char* const* argv);

}  // namespace app
