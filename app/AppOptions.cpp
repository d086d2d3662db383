/*
 * Turns the argument list into a filled AppOptions, or into an exit code with text to print. CLI11
 * splits the arguments and handles help, version and unknown options; most values arrive as plain
 * text and are then checked in order: numbers, window size, development commands. The first
 * failure ends the parse with one line of error text. The options are handed over only after the
 * last check, so a caller that finds them set has values that passed each check here. Whether a
 * scene or a development command exists is left to App::Prepare.
 */
#include "app/AppOptions.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "BuildSettings.hpp"

namespace app {

namespace {

constexpr int kMinWindowSide = 16;
// The frame is drawn in software into one buffer of the window's size; beyond 8192 pixels a side
// or 16.7 million pixels (4096 x 4096; a 4K screen is 8.3 million) a frame takes gigabytes and
// seconds.
constexpr int kMaxWindowSide = 8192;
constexpr long long kMaxWindowPixels = 4096LL * 4096LL;
constexpr double kMaxFixedDt = 3600.0;

// Plain decimal digits only: no sign, no "0x", no exponent, nothing after the number, in range.
template <class T>
bool ParseDecimal(std::string_view s, T& out) {
  // from_chars takes a leading minus for signed types, so the digit check has to come first to
  // refuse "-5". The empty test is needed as well, because all_of is true for an empty range.
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // A number too large for T gives an error code instead of wrapping: "99999999999" is all digits
  // but fails for a 32-bit int.
  return ec == std::errc() && p == s.data() + s.size();
}

bool ParseInt(std::string_view s, int& out) {
  return ParseDecimal(s, out);
}

// "WxH" -> sizes, or an error message.
std::string ParseWindow(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  // For "540x960" the x is at index 3, so the parts are "540" and "960". Only the first x splits:
  // "540x960x2" leaves "960x2", which the digit check refuses, as it does the empty part in
  // "x960".
  if (x == std::string::npos || !ParseInt(std::string_view(text).substr(0, x), w) ||
      !ParseInt(std::string_view(text).substr(x + 1), h))
    return "--window: expected WIDTHxHEIGHT, such as 540x960, got '" + text + "'";
  if (w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide)
    return "--window: each side must be from " + std::to_string(kMinWindowSide) + " to " +
           std::to_string(kMaxWindowSide) + " pixels, got '" + text + "'";
  // Two sides within their limits can still make too large a frame: 8192x4096 is 33,554,432 pixels
  // and is refused, while 8192x2048 is exactly 16,777,216 and passes.
  if (static_cast<long long>(w) * h > kMaxWindowPixels)
    return "--window: at most " + std::to_string(kMaxWindowPixels) +
           " pixels in all (such as 4096x4096), got '" + text + "'";
  return "";
}

// CLI11's messages can span lines; the caller gets one.
std::string OneLine(std::string s) {
  // Newlines become spaces before the trim, so a message that ends in a newline loses it
  // altogether.
  std::replace(s.begin(), s.end(), '\n', ' ');
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The checks of the numeric options; an empty string if all hold, else the message.
std::string ParseNumbers(const std::string& frames, const std::string& seed, const std::string& scene,
                         const std::string& fixedDt, AppOptions& o) {
  // In these checks an empty text means the option was not given, and the default in AppOptions
  // stays. An explicit 0 is refused, although 0 is the stored value for no limit.
  if (!frames.empty() && (!ParseDecimal(frames, o.frames) || o.frames < 1))
    return "--frames: expected a whole number from 1 to " +
           std::to_string(std::numeric_limits<long long>::max()) + ", got '" + frames + "'";
  if (!seed.empty()) {
    // Parsed into a local first, since o.seed must stay unset when no seed is asked for; 0 is a
    // valid seed and differs from none.
    uint64_t v = 0;
    if (!ParseDecimal(seed, v))
      return "--seed: expected a whole number from 0 to " +
             std::to_string(std::numeric_limits<uint64_t>::max()) + ", got '" + seed + "'";
    o.seed = v;
  }
  // Only the form and the range of int are checked here; App::Prepare looks the number up in the
  // scene table.
  if (!scene.empty() && !ParseDecimal(scene, o.scene))
    return "--scene: expected a scene number (0 = menu, 1 = game), got '" + scene + "'";
  if (!fixedDt.empty()) {
    double v = 0;
    auto [p, ec] = std::from_chars(fixedDt.data(), fixedDt.data() + fixedDt.size(), v);
    // from_chars also reads "inf" and "nan" for a double. The negated range test refuses both:
    // infinity is above the limit, and any comparison with NaN is false, which v <= 0 || v >
    // kMaxFixedDt would have let through.
    if (ec != std::errc() || p != fixedDt.data() + fixedDt.size() || !(v > 0 && v <= kMaxFixedDt))
      return "--fixed-dt: expected a number of seconds above 0 and at most " +
             std::to_string(static_cast<int>(kMaxFixedDt)) + ", got '" + fixedDt + "'";
    o.fixedDt = static_cast<float>(v);
  }
  return "";
}

}  // namespace

ParseOutcome ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions o;
  // Kept as text so that the checks below can word their own errors and tell an option left out
  // from one given. CLI11 writes into these strings and into o by reference, so they must outlive
  // the parse. The ads text starts as "on" because it is converted even when the option is absent.
  std::string window, ads = "on", data, cache, pictures, script, frames, seed, scene, fixedDt;

  CLI::App cli{std::string(build_settings::kProductName) + ", a dress-up doll game.", "wardrobe-town"};
  cli.set_version_flag("--version", std::string("wardrobe-town ") + build_settings::kVersion);
  cli.add_option("--data-dir", data,
                 "Folder for kept files (settings, doll gallery); default $XDG_DATA_HOME/" +
                     std::string(build_settings::kBundleId) + " (~/.local/share/...)");
  cli.add_option("--cache-dir", cache,
                 "Folder for temporary files; default $XDG_CACHE_HOME/" +
                     std::string(build_settings::kBundleId) + " (~/.cache/...)");
  cli.add_option("--pictures-dir", pictures,
                 "Folder the photo gallery saves into; default the XDG pictures folder (~/Pictures)");
  cli.add_option("--window", window,
                 "Window size WxH (default 540x960); the game is the largest 9:16 rectangle in it. Headless "
                 "runs lay out as that window and draw only the game (1280x720 gives 405x720)");
  cli.add_flag("--headless", o.headless, "No window and no sound; frames are drawn in memory");
  cli.add_option("--fixed-dt", fixedDt,
                 "Every frame counts this many seconds; default the real clock (1/60 s a frame headless)")
      ->type_name("SECONDS");
  cli.add_option("--frames", frames, "Quit after this many frames; default no limit")->type_name("N");
  cli.add_option("--log", o.logFile, "Also write the debug log to this file; default the console only");
  cli.add_option("--ads", ads, "Ads: on, off (no fill) or unsupported; default on")
      ->check(CLI::IsMember({"on", "off", "unsupported"}));
  cli.add_option("--seed", seed, "Seed of the random numbers; default a new one each run")->type_name("N");
  cli.add_option("--scene", scene, "Scene to start in (0 = menu, 1 = game); default 0")->type_name("N");
  cli.add_option("--script", script, "Input script to run (see docs/scripting.md); default none");
  // Each --dev takes exactly one value and repeats add up: --dev a --dev b gives two commands.
  // With --dev del prefs unquoted, "prefs" is left over and CLI11 raises the ExtrasError handled
  // below.
  cli.add_option("--dev", o.devCommands,
                 "Run a development command, such as \"del prefs\" (repeat --dev for each command)")
      ->type_name("COMMAND")
      ->expected(1)
      ->take_all()
      ->allow_extra_args(false);

  ParseOutcome r;
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CLI11 reports help and version as exceptions derived from ParseError, so their handlers must
    // stand before the general one. The exit code stays 0 and the options stay unset, which tells
    // the caller to print and stop.
    r.out = cli.help();
    return r;
  } catch (const CLI::CallForVersion&) {
    r.out = cli.version() + "\n";
    return r;
  } catch (const CLI::ParseError& e) {
    r.exitCode = kExitBadArguments;
    r.err = "wardrobe-town: " + OneLine(e.what());
    // Leftover arguments along with a --dev often come from an unquoted command, so the hint is
    // added only for that pair.
    if (dynamic_cast<const CLI::ExtrasError*>(&e) &&
        std::find(args.begin(), args.end(), "--dev") != args.end())
      r.err += " (one command per --dev: repeat --dev for each, and quote a command with spaces)";
    return r;
  }
  if (std::string error = ParseNumbers(frames, seed, scene, fixedDt, o); !error.empty()) {
    r.exitCode = kExitBadArguments;
    r.err = "wardrobe-town: " + error;
    return r;
  }

  if (!window.empty()) {
    if (std::string error = ParseWindow(window, o.windowWidth, o.windowHeight); !error.empty()) {
      r.exitCode = kExitBadArguments;
      r.err = "wardrobe-town: " + error;
      return r;
    }
  }
  for (const std::string& c : o.devCommands) {
    if (c.empty()) {
      r.exitCode = kExitBadArguments;
      r.err = "wardrobe-town: --dev: empty command";
      return r;
    }
  }
  // The dereference relies on the IsMember check having let through only on, off and unsupported.
  // A new mode must be added both there and in ParseAdsMode.
  o.ads = *platform::ParseAdsMode(ads);
  // A folder not given becomes an empty path, which App::Prepare takes as a sign to leave the
  // default in place.
  o.dataDir = data;
  o.cacheDir = cache;
  o.picturesDir = pictures;
  o.script = script;
  r.options = std::move(o);
  return r;
}

ParseOutcome ParseAppOptions(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // Starts at 1 to skip the program name, which the other overload does not expect.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseAppOptions(args);
}

}  // namespace app
