// Art of the other screens: UI, map, particles, and the sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/content/ContentFiles.hpp"

namespace content_test {
namespace {

// `resource` is the path below the sprites folder without the extension, as SpriteFile takes it.
struct Expected {
  const char* resource;
  int width, height;
};

TEST(ScreensArt, SpritesExistAtTheirDocumentedSizes) {
  // These sizes are the contract with the art: a sprite drawn at a new size needs its row changed
  // here as well.
  const Expected table[] = {
      {"ui/menu_bg", 1080, 1920},
      {"ui/wardrobe_bg", 1080, 1920},
      {"map/background", 1080, 1920},
      {"ui/title", 900, 440},
      {"ui/panel", 900, 1100},
      {"ui/panel_small", 760, 520},
      {"ui/bottom_panel", 1080, 600},
      {"ui/lock", 220, 220},
      {"ui/price_tag", 170, 64},
      {"ui/tab_open", 170, 170},
      {"ui/coin", 96, 96},
      {"ui/check_on", 96, 96},
      {"ui/check_off", 96, 96},
      {"ui/heart_full", 80, 80},
      {"ui/heart_empty", 80, 80},
      {"ui/spot_ring", 160, 160},
      {"map/figure_light", 160, 240},
      {"map/figure_dark", 160, 240},
      {"particles/sparkle", 64, 64},
      {"particles/star", 64, 64},
      {"particles/confetti_1", 40, 40},
      {"particles/confetti_4", 40, 40},
      {"ui/play_wide", 420, 160},
      {"ui/watch_video", 420, 160},
      {"ui/buy", 420, 160},
      {"ui/later", 420, 160},
  };
  // A missing sprite ends the whole test at once, because its info could not be read. A wrong size
  // is only recorded, so one run can list several of them.
  for (const auto& e : table) {
    const auto info = ReadPngInfo(SpriteFile(e.resource));
    ASSERT_TRUE(info) << e.resource;
    EXPECT_EQ(info->width, e.width) << e.resource;
    EXPECT_EQ(info->height, e.height) << e.resource;
    // Alpha and colour are both required, even for the full-screen backgrounds; a PNG stored as
    // plain RGB fails.
    EXPECT_TRUE(info->rgba) << e.resource;
  }
  // The round buttons share one size, so a new one needs only its name in this list.
  for (const char* round :
       {"play",   "settings", "sound_on",   "sound_off",   "gallery", "back",      "undo", "take_off_all",
        "camera", "to_map",   "arrow_left", "arrow_right", "share",   "save",      "exit", "hint",
        "close",  "present",  "rate",       "delete",      "privacy", "more_games"}) {
    const auto info = ReadPngInfo(SpriteFile(std::string("ui/") + round));
    ASSERT_TRUE(info) << round;
    EXPECT_EQ(info->width, 180) << round;
    EXPECT_EQ(info->height, 180) << round;
  }
  // Each building needs two pictures, for example map/building_2 and map/building_2_locked.
  for (int b = 0; b < 4; ++b)
    for (const char* suffix : {"", "_locked"}) {
      const auto info = ReadPngInfo(SpriteFile("map/building_" + std::to_string(b) + suffix));
      ASSERT_TRUE(info) << b << suffix;
      EXPECT_EQ(info->width, 400);
      EXPECT_EQ(info->height, 400);
    }
}

// The lock of an item card is a small corner badge: the item under it stays in view.
TEST(ScreensArt, TheLockIsACornerBadgeThatLeavesTheItemInView) {
  const auto lock = ReadPixels(SpriteFile("ui/lock"));
  ASSERT_TRUE(lock);
  int covered = 0, coveredMiddle = 0;
  for (int y = 0; y < lock->height; ++y)
    for (int x = 0; x < lock->width; ++x) {
      // Only fully clear pixels are skipped, so a faint shadow counts as part of the lock.
      if (lock->At(x, y)[3] == 0) continue;
      ++covered;
      // The middle is a box of 110 x 110 pixels, columns 40 to 149 and rows 70 to 179 from the
      // top. A single pixel of the lock inside it fails the test.
      coveredMiddle += x >= 40 && x < 150 && y >= 70 && y < 180;
    }
  // At 220 x 220 the limit is 48400 / 8, so fewer than 6050 pixels may be covered.
  EXPECT_LT(covered, lock->width * lock->height / 8) << "the lock covers too much of the card";
  EXPECT_EQ(coveredMiddle, 0) << "the lock lies over the item";
}

// The backdrops' stars and hearts keep clear of the controls that stand on them: where a
// control is (and a margin around it), the backdrop is its plain sky colour.
TEST(ScreensArt, BackdropDecorationKeepsClearOfTheControls) {
  struct Box {
    int x0, y0, x1, y1;  // reference canvas, top left
  };
  const struct {
    const char* sprite;
    std::vector<Box> controls;
  } screens[] = {
      {"ui/wardrobe_bg",
       {{28, 24, 178, 194}, {315, 24, 645, 194}, {902, 24, 1052, 194}, {906, 490, 1056, 830}}},
      {"ui/menu_bg", {{90, 90, 990, 530}}},  // the title; the start button stands on the pink hill
  };
  for (const auto& screen : screens) {
    const auto px = ReadPixels(SpriteFile(screen.sprite));
    ASSERT_TRUE(px) << screen.sprite;
    // The reference colour is taken near the top, at the middle column, so that pixel must itself
    // be plain sky. A star drawn there would make the real sky count as decoration.
    const uint8_t* sky = px->At(540, 4);
    for (const Box& b : screen.controls) {
      int decorated = 0;
      // Each box grows by 20 pixels on every side: the first one, 28 to 178 across and 24 to 194
      // down, is scanned over columns 8 to 197 and rows 4 to 213. Clamping to the picture keeps
      // `At` within its pixels. The match is exact on red, green and blue, so even a slight
      // gradient under a control fails.
      for (int y = std::max(0, b.y0 - 20); y < std::min(px->height, b.y1 + 20); ++y)
        for (int x = std::max(0, b.x0 - 20); x < std::min(px->width, b.x1 + 20); ++x)
          decorated += std::memcmp(px->At(x, y), sky, 3) != 0;
      EXPECT_EQ(decorated, 0) << screen.sprite << ": decoration at the control " << b.x0 << "," << b.y0;
    }
  }
}

TEST(ScreensArt, SoundsArePcmAtCdRateAndTheThemeLoopsWithoutASeam) {
  for (const char* name : {"Theme", "click", "camera", "diffFound", "lostALife", "button_click"}) {
    const auto wav = ReadWav(ContentDir() / "sounds" / (std::string(name) + ".wav"));
    ASSERT_TRUE(wav) << name;
    // Format 1 is uncompressed PCM in a WAV header. Together with 16 bits it confirms that
    // ReadWav's 16-bit samples are the real wave.
    EXPECT_EQ(wav->format, 1) << name;
    EXPECT_EQ(wav->bits, 16) << name;
    EXPECT_EQ(wav->rate, 44100) << name;
    ASSERT_FALSE(wav->samples.empty()) << name;
    int peak = 0;
    // Widening to int matters for -32768, whose absolute value does not fit in 16 bits.
    for (int16_t s : wav->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << name << " is silent";
    // A peak at full scale is taken as clipping, so the loudest sample must stay at 32766 or
    // below.
    EXPECT_LT(peak, 32767) << name << " clips";
  }
  const auto theme = ReadWav(ContentDir() / "sounds" / "Theme.wav");
  ASSERT_TRUE(theme);
  // Samples of all channels are stored in one row, so the count is divided by the channels first.
  // In stereo at 44100, 2646000 samples last 30 seconds.
  const double seconds = double(theme->samples.size()) / theme->channels / theme->rate;
  EXPECT_GE(seconds, 30);
  EXPECT_LE(seconds, 60);
  // Across the loop point the wave moves no more than it does between neighbours inside.
  int biggestStep = 0;
  // Starts at 1 because each sample is compared with the one before it. The subtraction is done in
  // int, so two far-apart samples cannot overflow.
  for (size_t i = 1; i < theme->samples.size(); ++i)
    biggestStep = std::max(biggestStep, std::abs(theme->samples[i] - theme->samples[i - 1]));
  // A first sample of 120 and a last of -80 make a step of 200, which passes only if some step
  // inside the theme is at least as large.
  EXPECT_LE(std::abs(theme->samples.front() - theme->samples.back()), biggestStep);
}

}  // namespace
}  // namespace content_test
