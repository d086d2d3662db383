// Screen changes, frame by frame: every frame from the change until the new screen has all it
// shows, each timed on its own, beside an ordinary frame of the same screen at rest (the anchor).
//   BM_GalleryFirstVisit: the menu's doll gallery opened with 50 full-screen pictures, with their
//     small copies kept (range(0) = 1, every visit after the first) or not (0: pictures from
//     elsewhere, each decoded in full once). Counters, medians over the visits: worst_ms (the
//     worst frame of a visit; worst_max_ms the worst of all), all_shown_ms (from the tap until
//     every cell near the view shows its picture, frames as the game paces them, 60 a second),
//     frames and shown (cells holding their picture then) of the last visit; the anchors:
//     menu_rest_ms (a frame of the menu before the tap) and rest_ms (of the open gallery).
//   BM_EnterWardrobe: from the town map into the wardrobe (the map put away after a second),
//     with the wardrobe kept ready under the map (range(0) = 1) or not (0).
//   BM_FindDiffZoomIn: one zoom step in on find-the-difference's pictures.
//   BM_PhotoFrame: the camera button in the dressed wardrobe (capture, PNG, durable write).
//   These three time the next 30 frames from the change, paced 60 a second: worst_ms (median
//     over the runs; worst_max_ms the worst of all), first_ms (the change's own frame, median),
//     over_16.7 (frames of all runs over 16.7 ms), beside rest_ms, a frame of the same screen at
//     rest in the same run (the anchor); the wardrobe also map_ms and map_worst_ms, the map's
//     frames meanwhile (median and worst, and those over 16.7 ms). WT_BENCH_FRAMES=1 prints every frame's
//     time.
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
#include "game/finddiff/FindDiffFlow.hpp"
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

// Frames paced 60 a second as the game runs them; each frame's time goes to `times`.
void PacedFrames(bench_support::GameWorld& w, int n, std::vector<double>& times) {
  for (int i = 0; i < n; ++i) {
    const auto start = Clock::now();
    times.push_back(Frame(w));
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
  }
}

double Max(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The frames from a screen change on, each timed, paced as the game runs them: the worst (median
// over the runs, and the worst of all), the first frame's (median) and the frames over 16.7 ms.
struct ChangeFrames {
  std::vector<double> worst, first;
  double worstOfAll = 0;
  int over = 0;
  void Add(const std::vector<double>& frames) {
    worst.push_back(Max(frames));
    first.push_back(frames.empty() ? 0 : frames.front());
    worstOfAll = std::max(worstOfAll, worst.back());
    for (double t : frames) over += t > 1000.0 / 60 ? 1 : 0;
    if (std::getenv("WT_BENCH_FRAMES"))
      for (size_t i = 0; i < frames.size(); ++i) std::fprintf(stderr, "frame %zu: %.2f ms\n", i, frames[i]);
  }
  void Report(benchmark::State& state) const {
    state.counters["worst_ms"] = Median(worst);
    state.counters["worst_max_ms"] = worstOfAll;
    state.counters["first_ms"] = Median(first);
    state.counters["over_16.7"] = over;
  }
};

// From the town map into the wardrobe. range(0) = 1: the wardrobe kept ready while the map
// hides it (DrawSystem::KeepReady, as the map asks); 0: not (the wardrobe's art is all made in
// the frame that first shows it). The map is shown for a second first, as a player sees it.
void BM_EnterWardrobe(benchmark::State& state) {
  const bool ready = state.range(0) == 1;
  ChangeFrames change;
  std::vector<double> rest, mapWorst, mapRest;
  int mapOver = 0;
  for (auto _ : state) {
    bench_support::GameWorld w;
    game::LoadScene(w.engine, "game");
    w.Frames(3);
    auto& draw = w.engine.Service<eng::DrawSystem>();
    eng::GameObject* wardrobe = w.engine.Find("Canvas/Wardrobe");
    if (!wardrobe) {
      state.SkipWithError("no wardrobe");
      return;
    }
    if (ready) draw.KeepReady(*wardrobe);
    if (!ready) draw.StopKeepingReady(*wardrobe);
    std::vector<double> onMap;
    PacedFrames(w, 60, onMap);
    if (std::getenv("WT_BENCH_FRAMES"))
      for (size_t i = 0; i < onMap.size(); ++i) std::fprintf(stderr, "map frame %zu: %.2f ms\n", i, onMap[i]);
    for (double t : onMap) mapOver += t > 1000.0 / 60 ? 1 : 0;
    mapWorst.push_back(Max(onMap));
    mapRest.push_back(Median(onMap));
    if (eng::GameObject* map = w.engine.Find("Map")) map->SetActive(false);
    std::vector<double> frames;
    PacedFrames(w, 30, frames);
    change.Add(frames);
    w.Frames(240);
    rest.push_back(RestFrame(w));
  }
  change.Report(state);
  state.counters["rest_ms"] = Median(rest);
  state.counters["map_worst_ms"] = Median(mapWorst);
  state.counters["map_ms"] = Median(mapRest);
  state.counters["map_over_16.7"] = mapOver;
  state.counters["peak_MiB"] = double(bench_support::PeakResidentKiB()) / 1024.0;
  state.SetLabel(ready ? "kept ready under the map" : "not kept ready");
}
BENCHMARK(BM_EnterWardrobe)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

// Find-the-difference: one zoom step in on both pictures (the zoom bar's button), from a
// puzzle at rest; the frames from the step on, beside a frame of the puzzle at rest before it.
void BM_FindDiffZoomIn(benchmark::State& state) {
  ChangeFrames change;
  std::vector<double> rest;
  for (auto _ : state) {
    bench_support::GameWorld w;
    game::LoadScene(w.engine, "game");
    w.Frames(3);
    auto* flow = w.engine.FindObjectOfType<game::FindDiffFlow>();
    if (!flow) {
      state.SkipWithError("no find-the-difference");
      return;
    }
    flow->Open();
    w.Frames(60);
    flow->Play();
    w.Frames(120);
    rest.push_back(RestFrame(w));
    flow->Zoom(1.0f);
    std::vector<double> frames;
    PacedFrames(w, 30, frames);
    change.Add(frames);
  }
  change.Report(state);
  state.counters["rest_ms"] = Median(rest);
  state.counters["peak_MiB"] = double(bench_support::PeakResidentKiB()) / 1024.0;
}
BENCHMARK(BM_FindDiffZoomIn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The camera button in the dressed wardrobe: the frame that captures, encodes and durably
// writes the photo, and the frames after it, beside a frame of the wardrobe at rest before it.
void BM_PhotoFrame(benchmark::State& state) {
  fs::remove_all(BenchFolder());
  eng::AppInfo::SetDataDir(BenchFolder() / "data");
  eng::AppInfo::SetCacheDir(BenchFolder() / "cache");
  eng::AppInfo::SetPicturesDir(BenchFolder() / "pictures");
  fs::create_directories(BenchFolder() / "data");
  ChangeFrames change;
  std::vector<double> rest;
  {
    bench_support::GameWorld w;
    if (!w.Start()) {
      state.SkipWithError("no wardrobe");
      return;
    }
    w.DressEveryCategory();
    auto* share = w.engine.FindObjectOfType<game::ShareManager>();
    for (auto _ : state) {
      w.Frames(60);
      rest.push_back(RestFrame(w));
      share->OnPhoto();
      std::vector<double> frames;
      PacedFrames(w, 30, frames);
      change.Add(frames);
    }
  }
  change.Report(state);
  state.counters["rest_ms"] = Median(rest);
  state.counters["peak_MiB"] = double(bench_support::PeakResidentKiB()) / 1024.0;
  eng::AppInfo::ClearOverrides();
  fs::remove_all(BenchFolder());
}
BENCHMARK(BM_PhotoFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
