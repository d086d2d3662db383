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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/support/ChangeFrames.hpp"
#include "bench/support/FrameTimes.hpp"
#include "bench/support/GameWorld.hpp"
#include "bench/support/ScratchFolder.hpp"
#include "game/finddiff/FindDiffFlow.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/photo/DollGallery.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "game/photo/ShareManager.hpp"

namespace {

namespace fs = std::filesystem;
using bench_support::Clock;
using bench_support::Max;
using bench_support::Median;
using bench_support::Ms;
using bench_support::PacedFrame;
using bench_support::PacedFrames;

// The median of `n` frames of the screen as it stands.
double RestFrame(bench_support::GameWorld& w, int n = 9) {
  std::vector<double> t;
  for (int i = 0; i < n; ++i) t.push_back(bench_support::TimedFrame(w));
  return Median(t);
}

void BM_GalleryFirstVisit(benchmark::State& state) {
  const bool kept = state.range(0) == 1;
  const bench_support::ScratchFolder folder("wt-screen-change-bench");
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
      const double t = PacedFrame(w);
      worstHere = std::max(worstHere, t);
      if (std::getenv("WT_BENCH_FRAMES")) std::fprintf(stderr, "frame %d: %.2f ms\n", frames, t);
      ++frames;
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
  world.reset();  // and with it the gallery's decoding, before its folder goes
}
BENCHMARK(BM_GalleryFirstVisit)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(7);

// From the town map into the wardrobe. range(0) = 1: the wardrobe kept ready while the map
// hides it (DrawSystem::KeepReady, as the map asks); 0: not (the wardrobe's art is all made in
// the frame that first shows it). The map is shown for a second first, as a player sees it.
void BM_EnterWardrobe(benchmark::State& state) {
  const bool ready = state.range(0) == 1;
  bench_support::ChangeFrames change;
  std::vector<double> mapWorst, mapRest;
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
    const std::vector<double> onMap = PacedFrames(w, 60);
    if (std::getenv("WT_BENCH_FRAMES"))
      for (size_t i = 0; i < onMap.size(); ++i) std::fprintf(stderr, "map frame %zu: %.2f ms\n", i, onMap[i]);
    for (double t : onMap) mapOver += t > 1000.0 / 60 ? 1 : 0;
    mapWorst.push_back(Max(onMap));
    mapRest.push_back(Median(onMap));
    if (eng::GameObject* map = w.engine.Find("Map")) map->SetActive(false);
    change.Add(PacedFrames(w, 30));
    w.Frames(240);
    change.AddRest(RestFrame(w));
  }
  change.Report(state);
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
  bench_support::ChangeFrames change;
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
    change.AddRest(RestFrame(w));
    flow->Zoom(1.0f);
    change.Add(PacedFrames(w, 30));
  }
  change.Report(state);
  state.counters["peak_MiB"] = double(bench_support::PeakResidentKiB()) / 1024.0;
}
BENCHMARK(BM_FindDiffZoomIn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The camera button in the dressed wardrobe: the frame that captures, encodes and durably
// writes the photo, and the frames after it, beside a frame of the wardrobe at rest before it.
void BM_PhotoFrame(benchmark::State& state) {
  const bench_support::ScratchFolder folder("wt-screen-change-bench");
  bench_support::ChangeFrames change;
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
      change.AddRest(RestFrame(w));
      share->OnPhoto();
      change.Add(PacedFrames(w, 30));
    }
  }
  change.Report(state);
  state.counters["peak_MiB"] = double(bench_support::PeakResidentKiB()) / 1024.0;
}
BENCHMARK(BM_PhotoFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
