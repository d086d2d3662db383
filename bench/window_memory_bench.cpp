// Peak resident memory of a windowed session of the real wardrobe, drawn and shown the way the
// game's window does it (run under Xvfb): the game scene drawn by the software device and what
// changed shown every frame through the presenter chosen for the machine (ChoosePresenter;
// WT_WINDOW_PRESENT=renderer measures SDL's renderer instead), every category list opened and
// its first item worn. The anchor, measured first in the same process, is the same window with
// one frame shown the same way and nothing of the game loaded. Window sizes 540 x 960, 1280 x 720
// (the game letterboxed to 405 x 720, its art drawn at 0.375) and 1080 x 1920, each with the
// half-size copies of art drawn small (mipmaps:1) and without (0). The peak is the process's:
// run one case a process (--benchmark_filter='/1280/720/1$').
//
// Run: xvfb-run -s "-screen 0 1200x2000x24" build/bench/window_memory_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <thread>

#include "bench/support/GameWorld.hpp"
#include "engine/desktop/SdlWindow.hpp"
#include "engine/desktop/WindowPresenter.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "game/SceneTable.hpp"

namespace {

void BM_PeakMemoryWindowedDressingEveryCategory(benchmark::State& state) {
  for (auto _ : state) {
    eng::WindowOptions o;
    o.width = int(state.range(0));
    o.height = int(state.range(1));
    o.vsync = false;
    o.renderer = false;
    std::string error;
    auto window = eng::SdlWindow::Open(o, error);
    if (!window) return state.SkipWithError(("no window (run under Xvfb): " + error).c_str());
    std::string why;
    auto presenter = eng::ChoosePresenter(window->window(), false, why);
    window->RefreshGeometry();
    const eng::Viewport vp = window->geometry().viewport;
    eng::SoftwareDrawDevice device(vp.width, vp.height);
    device.SetMipmaps(state.range(2) != 0);
    auto present = [&] {
      const std::vector<eng::IntRect> changed = device.TakeUnshownDamage();
      presenter->Show({device.pixels().data(), device.width(), device.height()}, changed, vp);
    };
    device.BeginFrame(vp.width, vp.height, eng::Color{0, 0, 0, 1});
    device.EndFrame();
    present();
    const double bare = double(bench_support::PeakResidentKiB()) / 1024;

    bench_support::GameWorld w(vp.width, vp.height);
    w.engine.Service<eng::DrawSystem>().SetDevice(&device);
    auto frame = [&] {
      w.engine.Step(1.0f / 60);
      present();
    };
    game::LoadScene(w.engine, "game");
    for (int i = 0; i < 3; ++i) frame();
    if (!w.EnterWardrobe()) return state.SkipWithError("the game scene did not start");
    w.OpenEveryListAndWear(frame);
    const double peak = double(bench_support::PeakResidentKiB()) / 1024;
    w.engine.Service<eng::DrawSystem>().SetDevice(&w.device);
    state.counters["bare_window_MiB"] = bare;
    state.counters["peak_rss_MiB"] = peak;
    state.counters["peak_x"] = peak / bare;
    state.counters["textures"] = double(device.cachedTextures());
    state.counters["art_MiB"] = double(device.cachedBytes()) / (1 << 20);
    state.counters["cores"] = double(std::thread::hardware_concurrency());
    state.SetLabel(presenter->name());
  }
}
BENCHMARK(BM_PeakMemoryWindowedDressingEveryCategory)
    ->ArgNames({"w", "h", "mipmaps"})
    ->ArgsProduct({{540}, {960}, {1, 0}})
    ->ArgsProduct({{1280}, {720}, {1, 0}})
    ->ArgsProduct({{1080}, {1920}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
