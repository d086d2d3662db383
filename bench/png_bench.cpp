// PNG encode and decode of a full-screen snapshot (1080 x 1920, the phone screen the game is laid
// out for). The picture is drawn procedurally to look like a wardrobe screenshot: flat UI areas,
// gradients, a doll with anti-aliased edges, patterned (noisy) cloth, and rows of small text.
//
// Synthetic pictures: the real game frame is measured by bench/snapshot_bench.cpp.
// Run: ./build/bench/png_bench --benchmark_counters_tabular=true
// EncodeRatio encodes with the game's encoder and with libpng's defaults in the same iteration
// and reports default / fast as "ratio". Each runs on two pictures: "flat" (the game's art style:
// flat fills with outlines, many small objects) and "painted" (the same screen over grainy painted
// art, a stress case for the compressor).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>

#include <png.h>

#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Texture.hpp"

namespace {

using eng::Color32;
using eng::Texture;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

uint8_t Mix(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

Color32 Blend(Color32 under, Color32 over, float coverage) {
  return {Mix(under.r, over.r, coverage), Mix(under.g, over.g, coverage), Mix(under.b, over.b, coverage),
          255};
}

// Coverage of a pixel by a shape whose signed distance (pixels, negative inside) is d:
// a one-pixel soft edge, like a renderer's anti-aliasing.
float Coverage(float d) {
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

template <typename Distance>
void DrawShape(Texture& t, int x0, int y0, int x1, int y1, Color32 colour, Distance distance) {
  for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x) {
      const float c = Coverage(distance(x + 0.5f, y + 0.5f));
      if (c > 0) t.SetPixel(x, y, Blend(t.GetPixel(x, y), colour, c));
    }
  }
}

void Ellipse(Texture& t, float cx, float cy, float rx, float ry, Color32 colour) {
  DrawShape(t, static_cast<int>(cx - rx - 2), static_cast<int>(cy - ry - 2), static_cast<int>(cx + rx + 2),
            static_cast<int>(cy + ry + 2), colour, [=](float x, float y) {
              const float nx = (x - cx) / rx, ny = (y - cy) / ry;
              return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
            });
}

void RoundedRect(Texture& t, float x, float y, float w, float h, float r, Color32 colour) {
  DrawShape(t, static_cast<int>(x - 2), static_cast<int>(y - 2), static_cast<int>(x + w + 2),
            static_cast<int>(y + h + 2), colour, [=](float px, float py) {
              const float qx = std::abs(px - (x + w / 2)) - (w / 2 - r);
              const float qy = std::abs(py - (y + h / 2)) - (h / 2 - r);
              const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
              return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
            });
}

// A trapezoid dress: wide at the bottom (y0), narrow at the top (y1).
void Dress(Texture& t, float cx, float y0, float y1, float bottomHalf, float topHalf, Color32 colour,
           std::mt19937& rng) {
  std::uniform_int_distribution<int> jitter(-14, 14);
  for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y) {
    const float f = (y - y0) / (y1 - y0);
    const float half = bottomHalf + (topHalf - bottomHalf) * f;
    for (int x = static_cast<int>(cx - half - 2); x < static_cast<int>(cx + half + 2); ++x) {
      const float c = Coverage(std::abs(x + 0.5f - cx) - half);
      if (c <= 0) continue;
      // Woven cloth: a check pattern with per-pixel noise.
      const bool check = ((x / 12) + (y / 12)) % 2 == 0;
      const int n = jitter(rng);
      Color32 cloth{static_cast<uint8_t>(std::clamp(colour.r + (check ? 20 : -20) + n, 0, 255)),
                    static_cast<uint8_t>(std::clamp(colour.g + n, 0, 255)),
                    static_cast<uint8_t>(std::clamp(colour.b + (check ? -10 : 10) + n, 0, 255)), 255};
      t.SetPixel(x, y, Blend(t.GetPixel(x, y), cloth, c));
    }
  }
}

// Rows of glyph-like marks: small strokes of 2-3 pixels with anti-aliased ends, as text labels.
void TextLine(Texture& t, int x, int y, int chars, Color32 colour, std::mt19937& rng) {
  std::uniform_int_distribution<int> bits(0, 255);
  for (int i = 0; i < chars; ++i) {
    const int pattern = bits(rng);
    for (int s = 0; s < 8; ++s) {
      if (!(pattern & (1 << s))) continue;
      const float sx = x + i * 22 + (s % 3) * 6.0f;
      const float sy = y + (s / 3) * 10.0f;
      RoundedRect(t, sx, sy, 3.2f, 11.0f, 1.5f, colour);
    }
  }
}

Color32 Darker(Color32 c) {
  return {static_cast<uint8_t>(c.r * 0.7f), static_cast<uint8_t>(c.g * 0.7f),
          static_cast<uint8_t>(c.b * 0.7f), 255};
}

// A storybook-flat room: many small objects in pastel fills with darker 3-4 px outlines.
void BusyScene(Texture& t, std::mt19937& rng) {
  std::uniform_real_distribution<float> px(0, kWidth), py(0, kHeight), size(20, 120), tone(150, 250);
  for (int i = 0; i < 260; ++i) {
    const Color32 fill{static_cast<uint8_t>(tone(rng)), static_cast<uint8_t>(tone(rng)),
                       static_cast<uint8_t>(tone(rng)), 255};
    const float x = px(rng), y = py(rng), w = size(rng), h = size(rng);
    if (i % 2) {
      Ellipse(t, x, y, w / 2, h / 2, Darker(fill));
      Ellipse(t, x, y, w / 2 - 3.5f, h / 2 - 3.5f, fill);
    } else {
      RoundedRect(t, x, y, w, h, 12, Darker(fill));
      RoundedRect(t, x + 3.5f, y + 3.5f, w - 7, h - 7, 9, fill);
    }
  }
}

// `painted`: the background is painted art with grain (most of the screen resists compression);
// otherwise a busy storybook-flat scene like the game's own art (flat fills, outlines, smooth
// gradient).
Texture MakeScreenshot(bool painted) {
  Texture t(kWidth, kHeight);
  std::mt19937 rng(1234);
  // Background as painted art: a wall gradient with a soft brush grain, a skirting board, and a
  // wooden floor with planks and grain (noisy, so it resists compression like real art).
  std::uniform_int_distribution<int> grain(painted ? -3 : 0, painted ? 3 : 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Color32 c;
      if (y > 700) {
        const float f = (y - 700) / float(kHeight - 700);
        const int n = grain(rng);
        c = {static_cast<uint8_t>(std::clamp(Mix(250, 170, f) + n, 0, 255)),
             static_cast<uint8_t>(std::clamp(Mix(220, 200, f) + n, 0, 255)), Mix(235, 255, f), 255};
      } else if (y > 640) {
        c = {200, 160, 120, 255};
      } else {
        const int plank = (x + (y / 80) * 170) % 340 < 3 || y % 80 < 2 ? -40 : 0;
        const int wood = painted ? static_cast<int>(8 * std::sin(x * 0.05f + y * 0.3f)) + grain(rng) * 2 : 0;
        c = {static_cast<uint8_t>(std::clamp(200 + plank + wood, 0, 255)),
             static_cast<uint8_t>(std::clamp(150 + plank + wood, 0, 255)),
             static_cast<uint8_t>(std::clamp(100 + plank + wood / 2, 0, 255)), 255};
      }
      t.SetPixel(x, y, c);
    }
  }
  if (!painted) BusyScene(t, rng);
  // Top bar and coin counter, category tabs, item list of buttons at the bottom.
  RoundedRect(t, 20, 1780, 1040, 120, 30, {255, 255, 255, 255});
  Ellipse(t, 90, 1840, 40, 40, {255, 200, 40, 255});
  TextLine(t, 150, 1820, 8, {80, 60, 90, 255}, rng);
  for (int i = 0; i < 7; ++i) RoundedRect(t, 30 + i * 150, 560, 130, 70, 18, {180, 120, 200, 255});
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 4; ++i) {
      const float bx = 40 + i * 255, by = 40 + row * 255;
      RoundedRect(t, bx, by, 235, 235, 26, {255, 250, 252, 255});
      Ellipse(t, bx + 117, by + 130, 70, 80, {static_cast<uint8_t>(120 + i * 30), 90, 160, 255});
      TextLine(t, static_cast<int>(bx) + 40, static_cast<int>(by) + 18, 8, {90, 70, 70, 255}, rng);
    }
  }
  // The doll: legs, dress, arms, neck, head, hair with strands, eyes.
  const float cx = kWidth / 2.0f;
  RoundedRect(t, cx - 70, 700, 50, 420, 20, {250, 215, 190, 255});
  RoundedRect(t, cx + 20, 700, 50, 420, 20, {250, 215, 190, 255});
  Ellipse(t, cx - 45, 705, 50, 22, {200, 40, 80, 255});
  Ellipse(t, cx + 45, 705, 50, 22, {200, 40, 80, 255});
  Dress(t, cx, 1000, 1420, 260, 110, {120, 170, 230, 255}, rng);
  RoundedRect(t, cx - 200, 1120, 40, 300, 20, {250, 215, 190, 255});
  RoundedRect(t, cx + 160, 1120, 40, 300, 20, {250, 215, 190, 255});
  RoundedRect(t, cx - 25, 1400, 50, 60, 10, {250, 215, 190, 255});
  Ellipse(t, cx, 1580, 190, 230, {120, 70, 40, 255});
  Ellipse(t, cx, 1550, 140, 165, {252, 222, 200, 255});
  std::uniform_real_distribution<float> unit(0, 1);
  for (int i = 0; i < 60; ++i) {
    const float a = unit(rng) * 3.14159f;
    RoundedRect(t, cx + std::cos(a) * 180 - 3, 1520 + std::sin(a) * 230 - 60, 6, 140, 3,
                {static_cast<uint8_t>(100 + unit(rng) * 60), 60, 30, 255});
  }
  Ellipse(t, cx - 50, 1570, 18, 24, {60, 90, 160, 255});
  Ellipse(t, cx + 50, 1570, 18, 24, {60, 90, 160, 255});
  Ellipse(t, cx, 1480, 40, 12, {220, 90, 110, 255});
  return t;
}

const Texture& Screenshot(bool painted) {
  static const Texture flat = MakeScreenshot(false);
  static const Texture art = MakeScreenshot(true);
  return painted ? art : flat;
}

using Encoder = std::vector<uint8_t> (*)(const Texture&);

struct NamedEncoder {
  const char* name;
  Encoder encode;
};
std::vector<uint8_t> LibpngLevel1Up(const Texture& t) {
  return eng::EncodePngLibpng(t, 1, PNG_FILTER_UP);
}

const NamedEncoder kEncoders[] = {
    {"EncodePng_strips", eng::EncodePng},
    {"libpng_level1_up", LibpngLevel1Up},
    {"libdeflate_level1_up", eng::EncodePngLibdeflate},
    {"libpng_defaults", eng::EncodePngDefault},
};

void EncodeBench(benchmark::State& state, bool painted, Encoder encode) {
  const Texture& picture = Screenshot(painted);
  size_t bytes = 0;
  for (auto _ : state) {
    auto png = encode(picture);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["file_KiB"] = static_cast<double>(bytes) / 1024.0;
}

void DecodeBench(benchmark::State& state, bool painted, Encoder encode) {
  const std::vector<uint8_t> png = encode(Screenshot(painted));
  for (auto _ : state) {
    auto t = eng::DecodeImage(png);
    if (!t) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(t.get());
  }
  state.counters["file_KiB"] = static_cast<double>(png.size()) / 1024.0;
}

double Millis(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Both encoders in one iteration, so the ratio compares them under the same machine load.
void RatioBench(benchmark::State& state, bool painted) {
  const Texture& picture = Screenshot(painted);
  double fastMs = 0, defaultMs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    auto fast = eng::EncodePng(picture);
    const auto t1 = std::chrono::steady_clock::now();
    auto slow = eng::EncodePngDefault(picture);
    const auto t2 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(fast.data());
    benchmark::DoNotOptimize(slow.data());
    fastMs += Millis(t1 - t0);
    defaultMs += Millis(t2 - t1);
  }
  state.counters["EncodePng_ms"] = benchmark::Counter(fastMs, benchmark::Counter::kAvgIterations);
  state.counters["default_ms"] = benchmark::Counter(defaultMs, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = fastMs > 0 ? defaultMs / fastMs : 0;
}

// The whole snapshot save as the game does it: encode, write under a temporary name, flush, rename.
void WriteFileBench(benchmark::State& state, bool painted) {
  const Texture& picture = Screenshot(painted);
  const auto file = std::filesystem::temp_directory_path() / "wt-png-bench.png";
  for (auto _ : state) {
    if (!eng::WritePngFile(file, picture)) state.SkipWithError("write failed");
  }
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

const bool kRegistered = [] {
  for (bool painted : {false, true}) {
    const std::string picture = painted ? "/painted" : "/flat";
    for (const NamedEncoder& e : kEncoders) {
      benchmark::RegisterBenchmark(("Encode" + picture + "/" + e.name).c_str(), EncodeBench, painted,
                                   e.encode)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(("EncodeRatio" + picture).c_str(), RatioBench, painted)
        ->Unit(benchmark::kMillisecond);
    for (const NamedEncoder& e : kEncoders) {
      benchmark::RegisterBenchmark(("Decode" + picture + "/" + e.name).c_str(), DecodeBench, painted,
                                   e.encode)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(("WritePngFile" + picture).c_str(), WriteFileBench, painted)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
