// The dressed wardrobe frame of the shipped game scene on the software path: every category
// worn, the largest list open, drawn through the game's own draw system. Each iteration draws
// the same frame several ways, side by side:
//   - frame: the SoftwareDrawDevice as the game uses it; in a frame where nothing changed it
//     draws nothing;
//   - redraw: the same device drawing the whole frame again every time (resampled quads kept,
//     hidden quads skipped, bands on one thread per core up to 8); redraw_1t the same on one thread;
//   - plain: every scaled quad sampled every frame, every quad drawn, one thread (the device
//     before its caches);
//   - sdl_soft: SdlDrawDevice over SDL2's software renderer (SDL_CreateSoftwareRenderer on a
//     surface), the same quads drawn by SDL, one thread.
// The zoom and slide cases time whole engine frames (tweens, layout, drawing) while the doll's
// own tweens run: the slide at 3x after "scale up", the zoom back to 1x after "scale down".
//
// Run: build/bench/frame_bench --benchmark_counters_tabular=true
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "bench/support/GameWorld.hpp"
#include "engine/desktop/SdlDrawDevice.hpp"
#include "game/wardrobe/GirMover.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using bench_support::GameWorld;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

struct SdlSoftware {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<eng::SdlDrawDevice> device;
  SdlSoftware(int w, int h) {
    SDL_Init(0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    device = std::make_unique<eng::SdlDrawDevice>(renderer);
  }
  ~SdlSoftware() {
    device.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void Finish() {
    SDL_RenderFlush(renderer);
    device->Present();
  }
};

void BM_DressedFrame(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  GameWorld world(w, h);
  if (!world.Start()) return state.SkipWithError("the game scene did not start");
  const int worn = world.DressEveryCategory();
  eng::SoftwareDrawDevice redraw(w, h), redraw1(w, h), plain(w, h);
  redraw.SetChangedOnly(false);
  redraw1.SetChangedOnly(false);
  redraw1.SetThreads(1);
  plain.SetQuadCaching(false);
  plain.SetHiddenSkipping(false);
  plain.SetChangedOnly(false);
  plain.SetThreads(1);
  SdlSoftware sdl(w, h);
  eng::DrawDevice* devices[] = {&world.device, &redraw, &redraw1, &plain, sdl.device.get()};
  constexpr int kDevices = 5;
  for (int i = 0; i < 3; ++i)  // textures converted and uploaded, resampled quads made
    for (auto* d : devices) world.DrawWith(*d), sdl.Finish();
  const int diff = eng::pixel::MaxChannelDifference(redraw.pixels(), plain.pixels());
  double ms[kDevices] = {};
  for (auto _ : state) {
    for (int i = 0; i < kDevices; ++i) {
      const auto t0 = Clock::now();
      world.DrawWith(*devices[i]);
      if (i == kDevices - 1) sdl.Finish();
      ms[i] += Ms(t0, Clock::now());
    }
  }
  const double n = double(state.iterations());
  const char* names[kDevices] = {"frame_ms", "redraw_ms", "redraw_1t_ms", "plain_ms", "sdl_soft_ms"};
  for (int i = 0; i < kDevices; ++i) state.counters[names[i]] = ms[i] / n;
  state.counters["sdl_x"] = ms[4] / ms[1];
  state.counters["sdl_1t_x"] = ms[4] / ms[2];
  state.counters["plain_x"] = ms[3] / ms[1];
  state.counters["max_diff"] = diff;
  state.counters["worn"] = worn;
  state.counters["quads_cached"] = double(redraw.cachedQuads());
  state.counters["device_MiB"] = double(redraw.cachedBytes()) / (1 << 20);
  state.counters["cores"] = double(std::thread::hardware_concurrency());
}
BENCHMARK(BM_DressedFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// Whole engine frames while the doll's tweens run; `down` = 0 the slide in at 3x after
// "scale up", 1 the zoom from 3x back to 1x after "scale down".
void BM_DollTween(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  const bool zoom = state.range(2) != 0;
  GameWorld world(w, h);
  if (!world.Start()) return state.SkipWithError("the game scene did not start");
  world.DressEveryCategory();
  game::GirMover* mover = game::GameManager::Of(world.engine)->girlMovier.get();
  if (!mover) return state.SkipWithError("no doll mover in the scene");
  double total = 0, worst = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    mover->ScaleDown();
    world.Frames(200);
    mover->ScaleUp();
    if (zoom) {
      world.Frames(200);
      mover->ScaleDown();
    }
    state.ResumeTiming();
    for (int i = 0; i < 180; ++i) {  // the 3 s tween
      const auto t0 = Clock::now();
      world.engine.Step(1.0f / 60);
      const double ms = Ms(t0, Clock::now());
      total += ms, worst = std::max(worst, ms), ++frames;
    }
  }
  state.counters["frame_ms"] = total / double(frames);
  state.counters["worst_ms"] = worst;
  state.counters["cores"] = double(std::thread::hardware_concurrency());
}
BENCHMARK(BM_DollTween)
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
