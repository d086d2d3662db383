// Screen changes, frame by frame: every frame from the change until the new screen has all it
// shows, each timed on its own, beside an ordinary frame of the same screen at rest (the anchor).
//   BM_GalleryFirstVisit: the menu's doll gallery opened with 50 full-screen pictures, with their
//     small copies kept (range(0) = 1, every visit after the first) or not (0: pictures from
//     elsewhere, each decoded in full once). Counters, medians over the visits: worst_ms (the
//     worst frame of a visit; worst_max_ms the worst of all), all_shown_ms (from the tap until
//     every cell near the view shows its picture, frames as the game paces them, 60 a second),
//     frames and shown (cells holding their picture then) of the last visit; the anchors:
//     menu_rest_ms (a frame of the menu before the tap) and rest_ms (of the open gallery).
//   BM_EnterWardrobe: from the town map into the wardrobe (the map put away): the worst of the
//     next 30 frames (median over the runs, and the worst of all) beside a frame of the wardrobe
//     at rest (rest_ms, the anchor). WT_BENCH_FRAMES=1 prints every frame's time.
//   build/bench/screen_change_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "bench/support/GameWorld.hpp"
#include "engine/core/AppInfo.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/photo/DollGallery.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "game/photo/ShareManager.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

fs::path BenchFolder() {
  return fs::temp_directory_path() / ("wt-screen-change-bench-" + std::to_string(getpid()));
}

// One engine frame, timed.
double Frame(bench_support::GameWorld& w) {
  const auto t0 = Clock::now();
  w.engine.Step(1.0f / 60);
  return Ms(Clock::now() - t0);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The median of `n` frames of the screen as it stands.
double RestFrame(bench_support::GameWorld& w, int n = 9) {
  std::vector<double> t;
  for (int i = 0; i < n; ++i) t.push_back(Frame(w));
  return Median(t);
}

void BM_GalleryFirstVisit(benchmark::State& state) {
  const bool kept = state.range(0) == 1;
  fs::remove_all(BenchFolder());
  eng::AppInfo::SetDataDir(BenchFolder() / "data");
  eng::AppInfo::SetCacheDir(BenchFolder() / "cache");
  fs::create_directories(BenchFolder() / "data");
  auto world = std::make_unique<bench_support::GameWorld>();
  bench_support::GameWorld& w = *world;
  {
    // 50 pictures of the game's own wardrobe, as the camera writes them.
    if (!w.Start()) {
      state.SkipWithError("no wardrobe");
      return;
    }
    w.engine.FindObjectOfType<game::ShareManager>()->OnPhoto();
    w.Frames(3);
    const fs::path first = game::DollGalleryPicturePath(0);
    for (int n = 1; n < 50; ++n)
      fs::copy_file(first, game::DollGalleryPicturePath(n), fs::copy_options::overwrite_existing);
  }
  std::vector<double> worst, allShown, rest, menuRest;
  double worstOfAll = 0;
  int frames = 0, shown = 0;
  for (auto _ : state) {
    game::LoadScene(w.engine, "menu");
    w.Frames(3);  // the last visit's gallery is gone, its decoding done
    if (!kept) fs::remove_all(game::GalleryPictures::ThumbnailFolder());
    menuRest.push_back(RestFrame(w));
    auto* menu = w.engine.FindObjectOfType<game::MenuManager>();
    const auto tap = Clock::now();
    menu->ShowGallery();
    double worstHere = 0;
    frames = 0;
    auto* gallery = w.engine.FindObjectOfType<game::GetDollGalleryImages>();
    // Frames as the game runs them, 60 a second, until every cell near the view has its picture.
    do {
      const auto start = Clock::now();
      const double t = Frame(w);
      worstHere = std::max(worstHere, t);
      if (std::getenv("WT_BENCH_FRAMES")) std::fprintf(stderr, "frame %d: %.2f ms\n", frames, t);
      ++frames;
      std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    } while (gallery && (gallery->thumbnailsComing() > 0 || gallery->thumbnailsHeld() == 0) && frames < 600);
    allShown.push_back(Ms(Clock::now() - tap));
    worst.push_back(worstHere);
    worstOfAll = std::max(worstOfAll, worstHere);
    shown = gallery ? gallery->thumbnailsHeld() : 0;
    w.Frames(30);  // the panel's slide done
    rest.push_back(RestFrame(w));
  }
  state.counters["worst_ms"] = Median(worst);
  state.counters["worst_max_ms"] = worstOfAll;
  state.counters["all_shown_ms"] = Median(allShown);
  state.counters["frames"] = frames;
  state.counters["shown"] = shown;
  state.counters["menu_rest_ms"] = Median(menuRest);
  state.counters["rest_ms"] = Median(rest);
  state.counters["peak_MiB"] = double(bench_support::PeakResidentKiB()) / 1024.0;
  state.SetLabel(kept ? "small copies kept" : "first visit: small copies made");
  world.reset();  // and with it the gallery's decoding
  eng::AppInfo::ClearOverrides();
  fs::remove_all(BenchFolder());
}
BENCHMARK(BM_GalleryFirstVisit)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_EnterWardrobe(benchmark::State& state) {
  std::vector<double> worst, rest;
  double worstOfAll = 0;
  for (auto _ : state) {
    bench_support::GameWorld w;
    game::LoadScene(w.engine, "game");
    w.Frames(3);
    if (eng::GameObject* map = w.engine.Find("Map")) map->SetActive(false);
    double worstHere = 0;
    for (int i = 0; i < 30; ++i) {
      const double t = Frame(w);
      worstHere = std::max(worstHere, t);
      if (std::getenv("WT_BENCH_FRAMES")) std::fprintf(stderr, "frame %d: %.2f ms\n", i, t);
    }
    worst.push_back(worstHere);
    worstOfAll = std::max(worstOfAll, worstHere);
    w.Frames(240);
    rest.push_back(RestFrame(w));
  }
  state.counters["worst_ms"] = Median(worst);
  state.counters["worst_max_ms"] = worstOfAll;
  state.counters["rest_ms"] = Median(rest);
  state.counters["peak_MiB"] = double(bench_support::PeakResidentKiB()) / 1024.0;
}
BENCHMARK(BM_EnterWardrobe)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
