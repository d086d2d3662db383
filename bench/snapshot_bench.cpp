// Snapshots of the real wardrobe: the dressed 1080 x 1920 frame of the shipped game scene
// (every category worn, the largest list open) captured from the software device, encoded
// and written durably (temporary file, fsync, rename) as the game's snapshot does, beside
// libpng with its default settings encoding the same frame in the same iterations. Every
// file is read back with libpng and SDL2_image and must give the captured pixels exactly. Last,
// the capture with the simulated ad banner on screen, which photos leave out, and the photo
// on smaller screens, drawn at 1080 x 1920.
//
// Run: build/bench/snapshot_bench --benchmark_counters_tabular=true
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "bench/support/GameWorld.hpp"
#include "engine/assets/FileIO.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/CoreCount.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "platform/ads/AdOverlay.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::GameWorld;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

bool ReadsBackExactly(const std::vector<uint8_t>& png, const eng::Texture& captured) {
  auto same = [&](const uint8_t* rows, size_t pitch) {
    for (int y = 0; y < captured.height(); ++y)
      if (std::memcmp(rows + size_t(y) * pitch, captured.Row(y), captured.RowBytes()) != 0) return false;
    return true;
  };
  auto viaLibpng = eng::DecodeImage(png);
  if (!viaLibpng || viaLibpng->width() != captured.width() || viaLibpng->height() != captured.height() ||
      !same(viaLibpng->Bytes(), viaLibpng->RowBytes()))
    return false;
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const bool ok = rgba && rgba->w == captured.width() && rgba->h == captured.height() &&
                  same(static_cast<const uint8_t*>(rgba->pixels), size_t(rgba->pitch));
  SDL_FreeSurface(rgba);
  return ok;
}

struct DressedFrame {
  GameWorld world;
  DressedFrame() {
    world.Start();
    world.DressEveryCategory();
  }
};

DressedFrame& Frame() {
  static DressedFrame frame;
  return frame;
}

// Capture + encode + durable write, as the game's snapshot, beside libpng's defaults.
void BM_Snapshot(benchmark::State& state) {
  DressedFrame& f = Frame();
  const auto dir = std::filesystem::temp_directory_path() / ("wt_snapshot_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  double captureMs = 0, encodeMs = 0, writeMs = 0, libpngMs = 0;
  size_t bytes = 0, libpngBytes = 0;
  bool exact = true;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto frame = eng::ScreenCapture::CaptureScreenshotAsTexture(f.world.engine);
    const auto t1 = Clock::now();
    const std::vector<uint8_t> png = eng::EncodePng(*frame);
    const auto t2 = Clock::now();
    if (!eng::WriteFileAtomically(dir / "snapshot.png", png)) state.SkipWithError("write failed");
    const auto t3 = Clock::now();
    const std::vector<uint8_t> reference = eng::EncodePngDefault(*frame);
    const auto t4 = Clock::now();
    captureMs += Ms(t0, t1), encodeMs += Ms(t1, t2), writeMs += Ms(t2, t3), libpngMs += Ms(t3, t4);
    bytes = png.size(), libpngBytes = reference.size();
    state.PauseTiming();
    auto onDisk = eng::ReadFileBytes(dir / "snapshot.png");
    exact = exact && onDisk && *onDisk == png && ReadsBackExactly(png, *frame);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
  const double n = double(state.iterations());
  state.counters["capture_ms"] = captureMs / n;
  state.counters["encode_ms"] = encodeMs / n;
  state.counters["write_ms"] = writeMs / n;
  state.counters["snapshot_ms"] = (captureMs + encodeMs + writeMs) / n;
  state.counters["libpng_ms"] = libpngMs / n;
  state.counters["encode_x"] = libpngMs / encodeMs;
  state.counters["KiB"] = double(bytes) / 1024;
  state.counters["size_x"] = double(bytes) / double(libpngBytes);
  state.counters["exact"] = exact ? 1 : 0;
  state.counters["isal"] = eng::HaveIsal() ? 1 : 0;
  state.counters["cores"] = double(eng::UsableCores());
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond)->Iterations(20);

// Encoding alone with each compressor and strip count, beside libpng's defaults.
void BM_EncodeStrips(benchmark::State& state) {
  DressedFrame& f = Frame();
  auto frame = eng::ScreenCapture::CaptureScreenshotAsTexture(f.world.engine);
  const auto deflater = state.range(0) ? eng::PngDeflate::Isal : eng::PngDeflate::Zlib;
  const int strips = int(state.range(1));
  double ms = 0, libpngMs = 0;
  size_t bytes = 0, libpngBytes = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    bytes = eng::EncodePngStrips(*frame, deflater, strips).size();
    const auto t1 = Clock::now();
    libpngBytes = eng::EncodePngDefault(*frame).size();
    const auto t2 = Clock::now();
    ms += Ms(t0, t1), libpngMs += Ms(t1, t2);
  }
  state.counters["encode_ms"] = ms / double(state.iterations());
  state.counters["libpng_ms"] = libpngMs / double(state.iterations());
  state.counters["encode_x"] = libpngMs / ms;
  state.counters["size_x"] = double(bytes) / double(libpngBytes);
  state.counters["cores"] = double(eng::UsableCores());
}
BENCHMARK(BM_EncodeStrips)
    ->ArgNames({"isal", "strips"})
    ->Args({1, 0})  // as EncodePng chooses
    ->Args({1, 8})
    ->Args({1, 4})
    ->Args({1, 1})
    ->Args({0, 8})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// Capture of the same frame with the simulated ad banner shown, beside the capture with none:
// the banner stays out of the capture, which draws the frame again without it and then with it
// (only the banner's part of the frame is drawn again). `same` is 1 if every capture under the
// banner is the frame drawn at the same moment without it.
void BM_CaptureUnderAdBanner(benchmark::State& state) {
  DressedFrame& f = Frame();
  platform::AdOverlay overlay(f.world.engine, {});
  double ms = 0, plainMs = 0;
  bool same = true;
  for (auto _ : state) {
    state.PauseTiming();
    overlay.ShowBanner(platform::BannerPosition::BottomCenter);
    f.world.Frames(1);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    auto under = eng::ScreenCapture::CaptureScreenshotAsTexture(f.world.engine);
    const auto t1 = Clock::now();
    state.PauseTiming();
    overlay.HideBanner();
    f.world.engine.Service<eng::DrawSystem>().DrawFrame();  // the same moment, without the banner
    {
      auto plain = eng::ScreenCapture::CaptureScreenshotAsTexture(f.world.engine);
      same = same && under->width() == plain->width() && under->height() == plain->height() &&
             std::ranges::equal(under->Pixels(), plain->Pixels());
    }
    under.reset();  // as in a snapshot: the capture's memory is free again for the next one
    state.ResumeTiming();
    const auto t2 = Clock::now();
    auto plain = eng::ScreenCapture::CaptureScreenshotAsTexture(f.world.engine);
    const auto t3 = Clock::now();
    ms += Ms(t0, t1), plainMs += Ms(t2, t3);
  }
  state.counters["capture_ms"] = ms / double(state.iterations());
  state.counters["plain_capture_ms"] = plainMs / double(state.iterations());
  state.counters["same"] = same ? 1 : 0;
  state.counters["cores"] = double(eng::UsableCores());
}
BENCHMARK(BM_CaptureUnderAdBanner)->Unit(benchmark::kMillisecond)->Iterations(20);

// The photo on a smaller screen (range(0) x range(1); 405 x 720 is what a 1280 x 720 window
// shows): the same dressed wardrobe drawn again at 1080 x 1920 for the picture, then the
// screen's frame again, encoded and written durably; beside it, in the same iterations, the
// plain capture of the screen's own frame. `shown_same` is 1 if the frame to be shown was the
// same after every photo. Last of the benchmarks: its world is made and let go here.
void BM_PhotoOnSmallerScreen(benchmark::State& state) {
  GameWorld world(int(state.range(0)), int(state.range(1)));
  if (!world.Start()) {
    state.SkipWithError("the wardrobe did not start");
    return;
  }
  world.DressEveryCategory();
  const auto dir = std::filesystem::temp_directory_path() / ("wt_photo_small_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  double photoMs = 0, encodeMs = 0, writeMs = 0, plainMs = 0;
  bool shownSame = true;
  int w = 0, h = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world.Frames(1);
    const std::vector<uint32_t> shown = world.device.pixels();
    state.ResumeTiming();
    const auto t0 = Clock::now();
    auto photo = eng::ScreenCapture::CapturePhoto(world.engine);
    const auto t1 = Clock::now();
    const std::vector<uint8_t> png = eng::EncodePng(*photo);
    const auto t2 = Clock::now();
    if (!eng::WriteFileAtomically(dir / "photo.png", png)) state.SkipWithError("write failed");
    const auto t3 = Clock::now();
    auto plain = eng::ScreenCapture::CaptureScreenshotAsTexture(world.engine);
    const auto t4 = Clock::now();
    photoMs += Ms(t0, t1), encodeMs += Ms(t1, t2), writeMs += Ms(t2, t3), plainMs += Ms(t3, t4);
    shownSame = shownSame && world.device.pixels() == shown;
    w = photo->width(), h = photo->height();
  }
  std::filesystem::remove_all(dir);
  const double n = double(state.iterations());
  state.counters["photo_capture_ms"] = photoMs / n;
  state.counters["encode_ms"] = encodeMs / n;
  state.counters["write_ms"] = writeMs / n;
  state.counters["photo_ms"] = (photoMs + encodeMs + writeMs) / n;
  state.counters["screen_capture_ms"] = plainMs / n;
  state.counters["picture_w"] = w;
  state.counters["picture_h"] = h;
  state.counters["shown_same"] = shownSame ? 1 : 0;
}
BENCHMARK(BM_PhotoOnSmallerScreen)
    ->ArgNames({"w", "h"})
    ->Args({405, 720})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
