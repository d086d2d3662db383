// Showing a finished frame on a real window, the way the game's window does it (WindowPresenter):
// a dressed frame drawn once in memory (a 1080 x 1920 background and 14 mostly transparent
// clothing layers, scaled to the game screen), then shown again and again, whole (as after a
// scene change) or just one 64 x 64 tile of it (a floating heart), through each kind of
// presenter, beside the anchor: SDL's default renderer clearing and presenting a window of the
// same size, nothing drawn (no vsync, so that the cost is measured, not the display's rate).
// Needs an X display:
//   xvfb-run -s "-screen 0 1200x2000x24" build/bench/window_present_bench
// Figures: docs/performance.md, section "At rest in a window".
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/desktop/SdlWindow.hpp"
#include "engine/desktop/WindowPresenter.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"

namespace {

constexpr int kW = 1080, kH = 1920, kLayers = 14;

// Layer i: an opaque band of the doll's box with transparent pixels around it.
std::shared_ptr<eng::Texture> Layer(int i) {
  auto t = std::make_shared<eng::Texture>(kW, kH);
  const int top = 300 + (i % 7) * 150, bottom = top + 260 + (i % 3) * 120, half = 150 + (i % 4) * 40;
  const eng::Color32 c{uint8_t(60 + i * 13), uint8_t(200 - i * 9), uint8_t(90 + i * 7), 255};
  for (int y = top; y < bottom; ++y)
    for (int x = kW / 2 - half; x < kW / 2 + half; ++x) t->SetPixel(x, y, c);
  t->Apply();
  return t;
}

// The dressed frame, drawn in memory at w x h.
std::unique_ptr<eng::SoftwareDrawDevice> Dressed(int w, int h) {
  auto background = std::make_shared<eng::Texture>(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      background->SetPixel(x, y, {uint8_t(200 + x % 40), uint8_t(180 + y % 60), 230, 255});
  background->Apply();
  std::vector<std::shared_ptr<eng::Texture>> layers;
  for (int i = 0; i < kLayers; ++i) layers.push_back(Layer(i));
  auto d = std::make_unique<eng::SoftwareDrawDevice>(w, h);
  const float s = float(w) / float(kW);
  const glm::mat3 m(glm::vec3(s, 0, 0), glm::vec3(0, s, 0), glm::vec3(0, 0, 1));
  const eng::Rect all{0, 0, float(kW), float(kH)};
  d->BeginFrame(w, h, eng::Color{1, 1, 1, 1});
  d->DrawQuad({background.get(), all, m});
  for (const auto& l : layers) d->DrawQuad({l.get(), all, m});
  d->EndFrame();
  return d;
}

std::unique_ptr<eng::SdlWindow> OpenWindow(int w, int h, bool renderer) {
  eng::WindowOptions o;
  o.width = w;
  o.height = h;
  o.resizable = false;
  o.vsync = false;
  o.renderer = renderer;
  std::string error;
  return eng::SdlWindow::Open(o, error);
}

// Args: game screen width; 0 = window surface, 1 = renderer; 0 = whole frame, 1 = one tile.
void BM_Present(benchmark::State& state) {
  const int w = int(state.range(0)), h = w * kH / kW;
  setenv("WT_WINDOW_PRESENT", state.range(1) ? "renderer" : "surface", 1);
  auto window = OpenWindow(w, h, false);
  if (!window) return state.SkipWithError("no window (run under Xvfb)");
  std::string why;
  auto presenter = eng::ChoosePresenter(window->window(), false, why);
  window->RefreshGeometry();
  auto frame = Dressed(w, h);
  const eng::FrameView view{frame->pixels().data(), w, h};
  const eng::Viewport vp = window->geometry().viewport;
  const bool tile = state.range(2) != 0;
  presenter->Show(view, {}, vp);
  for (auto _ : state) {
    if (!tile) presenter->Invalidate();
    presenter->Show(view, {{w / 2, h / 2, w / 2 + 64, h / 2 + 64}}, vp);
    SDL_PumpEvents();
  }
  state.SetLabel(presenter->name() + (tile ? ", one 64x64 tile" : ", whole frame"));
}
BENCHMARK(BM_Present)
    ->ArgsProduct({{1080, 540}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The anchor: SDL's default renderer on a window of the same size, cleared and presented.
void BM_BareClearAndPresent(benchmark::State& state) {
  const int w = int(state.range(0)), h = w * kH / kW;
  auto window = OpenWindow(w, h, true);
  if (!window) return state.SkipWithError("no window (run under Xvfb)");
  SDL_Renderer* r = window->renderer();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 251, 227, 238, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_PumpEvents();
  }
  state.SetLabel("renderer " + window->rendererName());
}
BENCHMARK(BM_BareClearAndPresent)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
