// Software drawing of a full-screen frame: one opaque background and 14 full-size layers that are
// mostly transparent (each has shapes with soft edges over ~10-20 % of its area), the wardrobe's
// worst case of a dressed doll. The same layers are drawn by the engine's SoftwareDrawDevice and
// by SDL2's own software renderer (SDL_CreateSoftwareRenderer on a surface, textures with
// SDL_BLENDMODE_BLEND), and by SDL surface blits with run-length encoding as a floor reference.
//
// Run: ./build/bench/render_bench --benchmark_counters_tabular=true
// "Ratio" draws one frame with SDL's renderer and one with the engine's device per iteration and
// reports sdl / engine.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kLayers = 14;

using eng::Color32;
using eng::Texture;

std::shared_ptr<Texture> Background() {
  auto t = Texture::Create(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    Color32* row = t->Row(y);
    for (int x = 0; x < kWidth; ++x)
      row[x] = {uint8_t(200 + y * 40 / kHeight), uint8_t(170 + x * 50 / kWidth), uint8_t(210), 255};
  }
  t->Apply();
  return t;
}

// Soft-edged ellipses until about `share` of the layer is covered.
std::shared_ptr<Texture> Layer(int seed, float share) {
  auto t = Texture::Create(kWidth, kHeight);
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  const Color32 colour{uint8_t(60 + seed * 13), uint8_t(200 - seed * 9), uint8_t(100 + seed * 7), 255};
  double covered = 0;
  const double target = share * kWidth * kHeight;
  while (covered < target) {
    const float rx = 60 + u(rng) * 220, ry = 60 + u(rng) * 320;
    const float cx = 200 + u(rng) * (kWidth - 400), cy = 200 + u(rng) * (kHeight - 400);
    for (int y = int(cy - ry - 2); y <= int(cy + ry + 2); ++y) {
      if (y < 0 || y >= kHeight) continue;
      Color32* row = t->Row(y);
      for (int x = int(cx - rx - 2); x <= int(cx + rx + 2); ++x) {
        if (x < 0 || x >= kWidth) continue;
        const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
        const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);  // ~pixels outside
        const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (a <= 0) continue;
        const uint8_t alpha = uint8_t(std::max<float>(row[x].a, a * 255.0f));
        if (row[x].a == 0) covered += 1;
        row[x] = {colour.r, colour.g, colour.b, alpha};
      }
    }
  }
  t->Apply();
  return t;
}

struct Scene {
  std::shared_ptr<Texture> background = Background();
  std::vector<std::shared_ptr<Texture>> layers;
  Scene() {
    for (int i = 0; i < kLayers; ++i) layers.push_back(Layer(i + 1, 0.10f + 0.10f * float(i % 3) / 2.0f));
  }
};

const Scene& TheScene() {
  static const Scene scene;
  return scene;
}

void DrawEngine(eng::SoftwareDrawDevice& dev, const Scene& s) {
  const eng::Rect whole{0, 0, float(kWidth), float(kHeight)};
  dev.BeginFrame(kWidth, kHeight, eng::Color{0, 0, 0, 1});
  dev.DrawQuad({s.background.get(), whole, glm::mat3(1.0f)});
  for (auto& l : s.layers) dev.DrawQuad({l.get(), whole, glm::mat3(1.0f)});
  dev.EndFrame();
}

// SDL's renderer on a surface, with the layers uploaded once as textures.
struct SdlRenderer {
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> textures;
  explicit SdlRenderer(const Scene& s) {
    SDL_Init(0);
    target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(target);
    auto upload = [&](const Texture& t, SDL_BlendMode mode) {
      SDL_Texture* tex =
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
      SDL_UpdateTexture(tex, nullptr, t.Bytes(), int(t.RowBytes()));
      SDL_SetTextureBlendMode(tex, mode);
      textures.push_back(tex);
    };
    upload(*s.background, SDL_BLENDMODE_NONE);
    for (auto& l : s.layers) upload(*l, SDL_BLENDMODE_BLEND);
  }
  ~SdlRenderer() {
    for (auto* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  void Draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (auto* t : textures) SDL_RenderCopy(renderer, t, nullptr, nullptr);
    SDL_RenderFlush(renderer);
  }
};

// SDL surface blits with run-length-encoded layers in the target's pixel format.
struct SdlRleBlits {
  SDL_Surface* target = nullptr;
  std::vector<SDL_Surface*> surfaces;
  explicit SdlRleBlits(const Scene& s) {
    target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    auto convert = [&](const Texture& t, bool blend) {
      SDL_Surface* raw = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t.Bytes()), kWidth, kHeight,
                                                            32, int(t.RowBytes()), SDL_PIXELFORMAT_ABGR8888);
      SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
      SDL_SetSurfaceBlendMode(conv, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      if (blend) SDL_SetSurfaceRLE(conv, 1);
      surfaces.push_back(conv);
    };
    convert(*s.background, false);
    for (auto& l : s.layers) convert(*l, true);
  }
  ~SdlRleBlits() {
    for (auto* s : surfaces) SDL_FreeSurface(s);
    SDL_FreeSurface(target);
  }
  void Draw() {
    for (auto* s : surfaces) SDL_BlitSurface(s, nullptr, target, nullptr);
  }
};

void BM_EngineSoftwareDevice(benchmark::State& state) {
  const Scene& s = TheScene();
  eng::SoftwareDrawDevice dev(kWidth, kHeight);
  dev.SetChangedOnly(false);  // the same frame every time: draw it whole, not just what changed
  DrawEngine(dev, s);         // converts the layers once, as a running game does
  for (auto _ : state) {
    DrawEngine(dev, s);
    benchmark::DoNotOptimize(dev.pixels().data());
  }
}
BENCHMARK(BM_EngineSoftwareDevice)->Unit(benchmark::kMillisecond);

void BM_SdlSoftwareRenderer(benchmark::State& state) {
  SdlRenderer sdl(TheScene());
  sdl.Draw();
  for (auto _ : state) {
    sdl.Draw();
    benchmark::DoNotOptimize(sdl.target->pixels);
  }
}
BENCHMARK(BM_SdlSoftwareRenderer)->Unit(benchmark::kMillisecond);

void BM_SdlRleSurfaceBlits(benchmark::State& state) {
  SdlRleBlits rle(TheScene());
  rle.Draw();
  for (auto _ : state) {
    rle.Draw();
    benchmark::DoNotOptimize(rle.target->pixels);
  }
}
BENCHMARK(BM_SdlRleSurfaceBlits)->Unit(benchmark::kMillisecond);

// Both renderers in the same iteration, so the ratio sees the same machine state.
void BM_Ratio(benchmark::State& state) {
  const Scene& s = TheScene();
  SdlRenderer sdl(s);
  eng::SoftwareDrawDevice dev(kWidth, kHeight);
  dev.SetChangedOnly(false);
  DrawEngine(dev, s);
  sdl.Draw();
  double sdlSeconds = 0, engineSeconds = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = Clock::now();
    sdl.Draw();
    auto t1 = Clock::now();
    DrawEngine(dev, s);
    auto t2 = Clock::now();
    sdlSeconds += std::chrono::duration<double>(t1 - t0).count();
    engineSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["sdl_ms"] = 1000.0 * sdlSeconds / double(state.iterations());
  state.counters["engine_ms"] = 1000.0 * engineSeconds / double(state.iterations());
  state.counters["ratio"] = engineSeconds > 0 ? sdlSeconds / engineSeconds : 0;
}
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond);

}  // namespace
