// A fully dressed wardrobe frame (a 1080 x 1920 background and 14 full-size clothing layers,
// mostly transparent, as the wardrobe stacks them) drawn through SdlDrawDevice into a real
// window, frame begun to frame presented. Needs an X display:
//   xvfb-run -s "-screen 0 1200x2000x24" build/bench/desktop_draw_bench
// Cases: the game screen at the canvas size (layers drawn 1:1) and at the default window size
// 540 x 960 (layers scaled by 0.5 while drawing), each with SDL's default renderer (OpenGL,
// on Xvfb through Mesa's llvmpipe) and with SDL's software renderer; the in-memory software
// device for comparison. Figures: docs/performance.md, section "Desktop".
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/desktop/SdlDrawDevice.hpp"
#include "engine/desktop/SdlWindow.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"

namespace {

constexpr int kW = 1080, kH = 1920, kLayers = 14;

std::shared_ptr<eng::Texture> Background() {
  auto t = std::make_shared<eng::Texture>(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) t->SetPixel(x, y, {uint8_t(200 + x % 40), uint8_t(180 + y % 60), 230, 255});
  t->Apply();
  return t;
}

// Layer i: a garment-like band of the doll's box (640 x 1320 in the middle of the canvas),
// opaque inside with a soft 3-pixel rim, transparent everywhere else.
std::shared_ptr<eng::Texture> Layer(int i) {
  auto t = std::make_shared<eng::Texture>(kW, kH);
  const float cx = kW * 0.5f, top = 300 + float(i % 7) * 150, height = 260 + float(i % 3) * 120;
  const float halfW = 150 + float(i % 4) * 40;
  const eng::Color32 c{uint8_t(60 + i * 13), uint8_t(200 - i * 9), uint8_t(90 + i * 7), 255};
  for (int y = 0; y < kH; ++y) {
    const float fy = float(kH - 1 - y);  // from the top
    if (fy < top - 4 || fy > top + height + 4) continue;
    for (int x = 0; x < kW; ++x) {
      const float dx = std::fabs(float(x) - cx) - halfW;
      const float dy = std::max(top - fy, fy - (top + height));
      const float d = std::max(dx, dy);
      const float a = std::clamp(0.5f - d / 3.0f, 0.0f, 1.0f);
      if (a > 0) t->SetPixel(x, y, {c.r, c.g, c.b, uint8_t(a * 255)});
    }
  }
  t->Apply();
  return t;
}

struct Art {
  std::shared_ptr<eng::Texture> background = Background();
  std::vector<std::shared_ptr<eng::Texture>> layers;
  Art() {
    for (int i = 0; i < kLayers; ++i) layers.push_back(Layer(i));
  }
};

const Art& TheArt() {
  static const Art art;
  return art;
}

void DrawDressed(eng::DrawDevice& d, int w, int h) {
  const Art& art = TheArt();
  const float s = float(w) / float(kW);
  const glm::mat3 m(glm::vec3(s, 0, 0), glm::vec3(0, s, 0), glm::vec3(0, 0, 1));
  const eng::Rect all{0, 0, float(kW), float(kH)};
  d.BeginFrame(w, h, eng::Color{1, 1, 1, 1});
  d.DrawQuad({art.background.get(), all, m, eng::Color::White(), std::nullopt});
  for (const auto& l : art.layers) d.DrawQuad({l.get(), all, m, eng::Color::White(), std::nullopt});
  d.EndFrame();
}

void BM_DressedFrameInWindow(benchmark::State& state) {
  const int w = int(state.range(0)), h = w * kH / kW;
  eng::WindowOptions o;
  o.width = w;
  o.height = h;
  o.resizable = false;
  o.vsync = false;
  o.softwareRenderer = state.range(1) != 0;
  std::string error;
  auto window = eng::SdlWindow::Open(o, error);
  if (!window) {
    state.SkipWithError(("no window (run under Xvfb): " + error).c_str());
    return;
  }
  const eng::Viewport vp = window->geometry().viewport;
  eng::SdlDrawDevice device(window->renderer());
  device.SetViewport(vp);
  // The first frame uploads the textures; measure the frames after it.
  DrawDressed(device, vp.width, vp.height);
  device.Present();
  for (auto _ : state) {
    DrawDressed(device, vp.width, vp.height);
    device.Present();
  }
  state.SetLabel(window->rendererName() + " " + std::to_string(vp.width) + "x" + std::to_string(vp.height));
}
BENCHMARK(BM_DressedFrameInWindow)
    ->Args({1080, 0})
    ->Args({540, 0})
    ->Args({1080, 1})
    ->Args({540, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DressedFrameSoftwareDevice(benchmark::State& state) {
  const int w = int(state.range(0)), h = w * kH / kW;
  eng::SoftwareDrawDevice device(w, h);
  device.SetChangedOnly(false);  // the same frame every time: draw it whole, not just what changed
  DrawDressed(device, w, h);
  for (auto _ : state) DrawDressed(device, w, h);
}
BENCHMARK(BM_DressedFrameSoftwareDevice)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstUpload(benchmark::State& state) {
  // Uploading all 15 textures once (what the first frame of the wardrobe pays), OpenGL renderer.
  eng::WindowOptions o;
  o.width = 540;
  o.height = 960;
  o.vsync = false;
  std::string error;
  auto window = eng::SdlWindow::Open(o, error);
  if (!window) {
    state.SkipWithError(("no window (run under Xvfb): " + error).c_str());
    return;
  }
  for (auto _ : state) {
    eng::SdlDrawDevice device(window->renderer());
    DrawDressed(device, 540, 960);
    device.Present();
  }
}
BENCHMARK(BM_FirstUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
