#include "app/AppOptions.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "BuildSettings.hpp"

namespace app {

namespace {

constexpr int kMinWindowSide = 16;
constexpr int kMaxWindowSide = 16384;

bool ParseInt(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// "WxH" -> sizes, or an error message.
std::string ParseWindow(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos || !ParseInt(std::string_view(text).substr(0, x), w) ||
      !ParseInt(std::string_view(text).substr(x + 1), h))
    return "--window: expected WIDTHxHEIGHT, such as 540x960, got '" + text + "'";
  if (w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide)
    return "--window: each side must be from " + std::to_string(kMinWindowSide) + " to " +
           std::to_string(kMaxWindowSide) + " pixels, got '" + text + "'";
  return "";
}

// CLI11's messages can span lines; the caller gets one.
std::string OneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

ParseOutcome ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions o;
  std::string window, ads = "on", data, cache, pictures, script;
  std::optional<float> fixedDt;
  std::optional<uint64_t> seed;

  CLI::App cli{std::string(build_settings::kProductName) + ", a dress-up doll game.", "wardrobe-town"};
  cli.set_version_flag("--version", std::string("wardrobe-town ") + build_settings::kVersion);
  cli.add_option("--data-dir", data, "Folder for kept files (settings, doll gallery)");
  cli.add_option("--cache-dir", cache, "Folder for temporary files");
  cli.add_option("--pictures-dir", pictures, "Folder the photo gallery saves into");
  cli.add_option("--window", window, "Window size WxH (default 540x960); the screen size when headless");
  cli.add_flag("--headless", o.headless, "No window and no sound; frames are drawn in memory");
  cli.add_option("--fixed-dt", fixedDt, "Every frame counts this many seconds")->check(CLI::PositiveNumber);
  cli.add_option("--frames", o.frames, "Quit after this many frames")->check(CLI::PositiveNumber);
  cli.add_option("--log", o.logFile, "Also write the debug log to this file");
  cli.add_option("--ads", ads, "Ads: on, off (no fill) or unsupported")
      ->check(CLI::IsMember({"on", "off", "unsupported"}));
  cli.add_option("--seed", seed, "Seed of the random numbers")->check(CLI::NonNegativeNumber);
  cli.add_option("--scene", o.scene, "Scene to start in (0 = menu, 1 = game)")->check(CLI::NonNegativeNumber);
  cli.add_option("--script", script, "Input script to run (see docs/scripting.md)");
  cli.add_option("--dev", o.devCommands, "Run a development command, such as \"del prefs\"")
      ->take_all()
      ->allow_extra_args(false);

  ParseOutcome r;
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    r.out = cli.help();
    return r;
  } catch (const CLI::CallForVersion&) {
    r.out = cli.version() + "\n";
    return r;
  } catch (const CLI::ParseError& e) {
    r.exitCode = kExitBadArguments;
    r.err = "wardrobe-town: " + OneLine(e.what());
    return r;
  }

  if (!window.empty()) {
    if (std::string error = ParseWindow(window, o.windowWidth, o.windowHeight); !error.empty()) {
      r.exitCode = kExitBadArguments;
      r.err = "wardrobe-town: " + error;
      return r;
    }
  }
  if (fixedDt && !std::isfinite(*fixedDt)) {
    r.exitCode = kExitBadArguments;
    r.err = "wardrobe-town: --fixed-dt: expected a positive number of seconds";
    return r;
  }
  for (const std::string& c : o.devCommands) {
    if (c.empty()) {
      r.exitCode = kExitBadArguments;
      r.err = "wardrobe-town: --dev: empty command";
      return r;
    }
  }
  o.ads = *platform::ParseAdsMode(ads);
  o.fixedDt = fixedDt;
  o.seed = seed;
  o.dataDir = data;
  o.cacheDir = cache;
  o.picturesDir = pictures;
  o.script = script;
  r.options = std::move(o);
  return r;
}

ParseOutcome ParseAppOptions(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseAppOptions(args);
}

}  // namespace app
