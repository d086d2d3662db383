// The command line: every switch reaches the options, and bad input is one line and exit 2.
#include <gtest/gtest.h>

#include "app/AppOptions.hpp"
#include "engine/render/Letterbox.hpp"

namespace {

using app::ParseAppOptions;

// A frame count of 0 can only mean that no --frames was given, because the parser refuses 0 as a
// value (see the bad arguments below). fixedDt and seed are optionals instead, so not given stays
// distinct from every number.
TEST(AppOptions, DefaultsWithoutArguments) {
  auto r = ParseAppOptions(std::vector<std::string>{});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->windowWidth, 540);
  EXPECT_EQ(r.options->windowHeight, 960);
  EXPECT_FALSE(r.options->headless);
  EXPECT_FALSE(r.options->fixedDt);
  EXPECT_EQ(r.options->frames, 0);
  EXPECT_EQ(r.options->scene, 0);
  EXPECT_EQ(r.options->ads, platform::AdsMode::On);
  EXPECT_FALSE(r.options->seed);
  EXPECT_TRUE(r.options->dataDir.empty());
}

// The values differ from the defaults checked above, such as 720x1280 against 540x960 and scene 1
// against 0, so a switch that is accepted but not stored makes a check fail.
TEST(AppOptions, EverySwitchIsKept) {
  auto r = ParseAppOptions(std::vector<std::string>{"--data-dir",
                                                    "/tmp/d",
                                                    "--cache-dir",
                                                    "/tmp/c",
                                                    "--pictures-dir",
                                                    "/tmp/p",
                                                    "--window",
                                                    "720x1280",
                                                    "--headless",
                                                    "--fixed-dt",
                                                    "0.02",
                                                    "--frames",
                                                    "30",
                                                    "--log",
                                                    "/tmp/l.txt",
                                                    "--ads",
                                                    "unsupported",
                                                    "--seed",
                                                    "18446744073709551615",
                                                    "--scene",
                                                    "1",
                                                    "--script",
                                                    "s.txt",
                                                    "--dev",
                                                    "del prefs",
                                                    "--dev",
                                                    "save image"});
  // An assert, not an expect: the next line dereferences the options, which are empty after a
  // refusal.
  ASSERT_TRUE(r.options) << r.err;
  const app::AppOptions& o = *r.options;
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.cacheDir, "/tmp/c");
  EXPECT_EQ(o.picturesDir, "/tmp/p");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_TRUE(o.headless);
  ASSERT_TRUE(o.fixedDt);
  EXPECT_FLOAT_EQ(*o.fixedDt, 0.02f);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.logFile, "/tmp/l.txt");
  EXPECT_EQ(o.ads, platform::AdsMode::Unsupported);
  // The largest unsigned 64-bit number, 2^64 - 1. It would not survive a detour through a signed
  // 64-bit integer or a double, so this also checks how the seed is parsed.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.scene, 1);
  EXPECT_EQ(o.script, "s.txt");
  // Each --dev takes exactly one argument, spaces included, and the commands keep the order in
  // which they were given.
  EXPECT_EQ(o.devCommands, (std::vector<std::string>{"del prefs", "save image"}));
}

TEST(AppOptions, BadArgumentsGiveOneLineAndExitCode2) {
  // Each row breaks one rule: a window needs exactly two sides within range, a time step must be
  // finite and above 0, and a switch that takes a value must have one. In the row with "del" and
  // "prefs" apart, --dev takes "del" and "prefs" is left over as a stray argument.
  const std::vector<std::vector<std::string>> cases = {
      {"--window", "540"},
      {"--window", "0x960"},
      {"--window", "540x960x2"},
      {"--window", "-540x960"},
      {"--window", "99999x960"},
      {"--fixed-dt", "0"},
      {"--fixed-dt", "-1"},
      {"--fixed-dt", "abc"},
      {"--frames", "0"},
      {"--frames", "ten"},
      {"--ads", "maybe"},
      {"--seed", "-3"},
      {"--scene", "-1"},
      {"--dev", ""},
      {"--dev", "del", "prefs"},
      {"--no-such-switch"},
      {"stray"},
      {"--log"},
      {"--fixed-dt", "inf"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (auto& a : args) joined += a + " ";
    // Puts the arguments of the current row into every failure message below, since all rows share
    // the same checks.
    SCOPED_TRACE(joined);
    auto r = ParseAppOptions(args);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, app::kExitBadArguments);
    EXPECT_FALSE(r.err.empty());
    // The message carries no line break at all, not even at its end, so whoever prints it has to
    // add one.
    EXPECT_EQ(r.err.find('\n'), std::string::npos) << r.err;
    // rfind with position 0 can match only at the very start, which makes this a test for the
    // prefix.
    EXPECT_EQ(r.err.rfind("wardrobe-town: ", 0), 0u) << r.err;
  }
}

// Numbers are plain decimals within their range, never clamped or read in another base, and each
// refusal says what was expected in a short line.
TEST(AppOptions, NumbersOutOfRangeOrNotDecimalAreRefused) {
  // `expected` is a part of the message, not the whole, so most rows need not repeat the full
  // range.
  struct Row {
    std::vector<std::string> args;
    const char* expected;
  };
  // The numbers sit just past a limit or in a notation that is not plain decimal.
  // 18446744073709551616 is 2^64, one more than the largest seed. 16384x16384 fails on its sides;
  // 8192x8192 has allowed sides but 67108864 pixels, four times the permitted 16777216, so it
  // reaches the second window rule.
  const Row rows[] = {
      {{"--frames", "99999999999999999999"},
       "--frames: expected a whole number from 1 to 9223372036854775807"},
      {{"--frames", "0x10"}, "--frames: expected a whole number"},
      {{"--frames", "1e3"}, "--frames: expected a whole number"},
      {{"--frames", "+5"}, "--frames: expected a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed: expected a whole number from 0 to 18446744073709551615"},
      {{"--seed", "0x1"}, "--seed: expected a whole number"},
      {{"--scene", "0x1"}, "--scene: expected a scene number"},
      {{"--fixed-dt", "-1"}, "--fixed-dt: expected a number of seconds above 0 and at most 3600, got '-1'"},
      {{"--fixed-dt", "1e300"}, "--fixed-dt: expected a number of seconds"},
      {{"--window", "16384x16384"}, "--window: each side must be from 16 to 8192 pixels"},
      {{"--window", "8192x8192"}, "--window: at most 16777216 pixels in all"},
      {{"--dev", "del", "prefs"}, "repeat --dev for each"},
  };
  for (const Row& r : rows) {
    // Reads the second argument without a check, so every row needs at least two.
    SCOPED_TRACE(r.args[0] + " " + r.args[1]);
    auto out = ParseAppOptions(r.args);
    EXPECT_EQ(out.exitCode, app::kExitBadArguments);
    EXPECT_NE(out.err.find(r.expected), std::string::npos) << out.err;
    // Written out as a plain decimal, 1e300 alone would take 301 digits, so a message that echoed
    // the parsed number that way would break this limit.
    EXPECT_LT(out.err.size(), 160u) << "no number printed in full";
  }
  // The limits themselves are accepted: 2^63 - 1 frames, 2^64 - 1 as the seed, and 4096x4096,
  // which is exactly 16777216 pixels.
  auto ok = ParseAppOptions(std::vector<std::string>{"--frames", "9223372036854775807", "--seed",
                                                     "18446744073709551615", "--window", "4096x4096"});
  ASSERT_TRUE(ok.options) << ok.err;
  EXPECT_EQ(ok.options->frames, 9223372036854775807LL);
  EXPECT_EQ(*ok.options->seed, 18446744073709551615ULL);
}

// Help and version give no options either, just like a refusal. Only the exit code tells them
// apart, so a caller must not take missing options for an error.
TEST(AppOptions, HelpAndVersionPrintAndExitZero) {
  auto help = ParseAppOptions(std::vector<std::string>{"--help"});
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* s : {"--headless", "--script", "--dev", "--ads", "--window"})
    EXPECT_NE(help.out.find(s), std::string::npos) << s;
  // Every option with a value says what it is when not given.
  for (const char* s : {"--data-dir", "--cache-dir", "--pictures-dir", "--window", "--fixed-dt", "--frames",
                        "--log", "--ads", "--seed", "--scene", "--script"}) {
    // The two leading spaces find the option's own entry rather than a mention of it within a
    // sentence. The entry runs up to the next line that starts with two spaces and a dash; for the
    // last entry there is none, and substr then takes the rest of the text.
    const size_t at = help.out.find(std::string("  ") + s);
    ASSERT_NE(at, std::string::npos) << s;
    const size_t next = help.out.find("\n  -", at + 1);
    EXPECT_NE(help.out.substr(at, next - at).find("default"), std::string::npos) << s << " gives no default";
  }
  // The help's example of a headless landscape run is the screen the letterbox really gives.
  const eng::Viewport wide = eng::FitViewport(1280, 720);
  // The closing bracket is part of the search, so a height of 720 could not match the beginning of
  // 7200.
  const std::string example =
      "1280x720 gives " + std::to_string(wide.width) + "x" + std::to_string(wide.height) + ")";
  EXPECT_NE(help.out.find(example), std::string::npos) << help.out;
  auto version = ParseAppOptions(std::vector<std::string>{"--version"});
  EXPECT_FALSE(version.options);
  EXPECT_EQ(version.exitCode, 0);
  // Only the program name is compared, so a new version number does not break the test.
  EXPECT_EQ(version.out.rfind("wardrobe-town ", 0), 0u) << version.out;
}

}  // namespace
