// "My looks" with 100 kept looks, frame by frame: the panel opened in the wardrobe (range(0) = 0)
// or in the menu's doll gallery (1), every frame from the opening on timed on its own, paced 60 a
// second as the game runs them, beside a frame of the open panel at rest (the anchor). The looks
// have the small pictures "keep this look" writes, of the game's own dressed doll.
//   Counters, medians over the visits: worst_ms (the worst frame from the opening until 30 frames
//   after every card in the list's view shows its picture; worst_max_ms the worst of all visits,
//   the first visit of the run included), open_ms (the opening's own frame), all_shown_ms (from
//   the opening until every card in view shows its picture), over_16.7 (frames of all visits over
//   16.7 ms), in_view and shown (cards in the list's view, and those showing their picture then,
//   last visit), rest_ms (the anchor). WT_BENCH_FRAMES=1 prints every frame's time.
//   build/bench/looks_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "bench/support/GameWorld.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "game/looks/LookThumbnail.hpp"
#include "game/looks/LooksPanel.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/model/GameModel.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLooks = 100;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

fs::path BenchFolder() {
  return fs::temp_directory_path() / ("wt-looks-bench-" + std::to_string(getpid()));
}

// Work run in the next frame's input phase, where a tap's work runs.
struct TapWork {
  explicit TapWork(eng::Engine& engine) {
    engine.AddSystem(eng::FramePhase::Input, [this] {
      if (next) std::exchange(next, nullptr)();
    });
  }
  std::function<void()> next;
};

// One engine frame, timed, then the rest of its 1/60 s waited out.
double PacedFrame(bench_support::GameWorld& w) {
  const auto start = Clock::now();
  w.engine.Step(1.0f / 60);
  const double ms = Ms(Clock::now() - start);
  std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
  return ms;
}

// Keeps kLooks looks of the dressed doll, each with its own small picture, as "keep this look" does.
bool KeepLooks(bench_support::GameWorld& w) {
  w.DressEveryCategory();
  const auto frame = eng::ScreenCapture::CaptureScreenshotAsTexture(w.engine);
  eng::GameObject* doll = w.engine.Find("Canvas/Wardrobe/Doll");
  if (!frame || frame->empty() || !doll) return false;
  const auto picture = game::LookThumbnail::Make(*frame, doll->transform().worldRect());
  game::GameModel& model = game::Model(w.engine);
  model.looks.LoadOnce(*w.store);
  for (int i = 0; i < kLooks; ++i) {
    const std::string file = game::LookThumbnail::Write(*picture, 1000 + i, nullptr);
    if (file.empty()) return false;
    model.looks.Keep(*w.store, model.session.girlName, model.session.outfit.worn(), file, 1000 + i);
  }
  return true;
}

// Cards lying in the list's view, and how many of them show their picture.
std::pair<int, int> CardsInView(const game::LooksPanel& panel) {
  const eng::GameObject* view = panel.content ? panel.content->parent() : nullptr;
  if (!view) return {0, 0};
  const eng::Rect v = view->transform().worldRect();
  int inView = 0, shown = 0;
  for (eng::GameObject* card : panel.cards()) {
    const eng::Rect r = card->transform().worldRect();
    if (r.max().y <= v.y || r.y >= v.max().y) continue;
    ++inView;
    shown += panel.ShowsPicture(*card);
  }
  return {inView, shown};
}

void BM_MyLooksOpen(benchmark::State& state) {
  const bool inMenu = state.range(0) == 1;
  fs::remove_all(BenchFolder());
  eng::AppInfo::SetDataDir(BenchFolder() / "data");
  eng::AppInfo::SetCacheDir(BenchFolder() / "cache");
  fs::create_directories(BenchFolder() / "data");
  auto world = std::make_unique<bench_support::GameWorld>();
  bench_support::GameWorld& w = *world;
  if (!w.Start() || !KeepLooks(w)) {
    state.SkipWithError("no wardrobe, or the looks could not be kept");
    return;
  }
  const std::string panelPath = inMenu ? "Canvas/Gallery/LooksPanel" : "Canvas/Wardrobe/LooksPanel";
  if (inMenu) {
    game::LoadScene(w.engine, "menu");
    w.Frames(3);
    w.engine.FindObjectOfType<game::MenuManager>()->ShowPanel("Gallery");
    w.Frames(60);
  }
  eng::GameObject* panelObject = w.engine.Find(panelPath);
  game::LooksPanel* panel = panelObject ? panelObject->GetComponent<game::LooksPanel>() : nullptr;
  if (!panel) {
    state.SkipWithError("no My looks panel");
    return;
  }
  TapWork tap(w.engine);
  std::vector<double> worst, open, allShown, rest;
  double worstOfAll = 0;
  int over = 0, shown = 0, inView = 0;
  for (auto _ : state) {
    panel->Close();
    w.Frames(30);  // the last visit's cards are gone
    const auto opened = Clock::now();
    tap.next = [&] { panel->Open(); };  // in the first frame, as a tap on "My looks" opens it
    std::vector<double> frames;
    double shownAt = 0;
    // Frames as the game runs them until every card in view shows its picture, and 30 more.
    for (int after = -1; after < 30 && frames.size() < 600;) {
      frames.push_back(PacedFrame(w));
      const auto [cards, withPicture] = CardsInView(*panel);
      if (after < 0 && cards > 0 && withPicture == cards) {
        shownAt = Ms(Clock::now() - opened);
        inView = cards, shown = withPicture;
        after = 0;
      } else if (after >= 0) {
        ++after;
      }
    }
    if (std::getenv("WT_BENCH_FRAMES"))
      for (size_t i = 0; i < frames.size(); ++i) std::fprintf(stderr, "frame %zu: %.2f ms\n", i, frames[i]);
    const double worstHere = *std::max_element(frames.begin(), frames.end());
    worst.push_back(worstHere);
    worstOfAll = std::max(worstOfAll, worstHere);
    open.push_back(frames.front());
    allShown.push_back(shownAt);
    for (double t : frames) over += t > 1000.0 / 60 ? 1 : 0;
    std::vector<double> still;
    for (int i = 0; i < 9; ++i) still.push_back(PacedFrame(w));
    rest.push_back(Median(still));
  }
  state.counters["worst_ms"] = Median(worst);
  state.counters["worst_max_ms"] = worstOfAll;
  state.counters["open_ms"] = Median(open);
  state.counters["all_shown_ms"] = Median(allShown);
  state.counters["over_16.7"] = over;
  state.counters["in_view"] = inView;
  state.counters["shown"] = shown;
  state.counters["rest_ms"] = Median(rest);
  state.SetLabel(std::string(inMenu ? "menu" : "wardrobe") + ", " + std::to_string(panel->cards().size()) +
                 " looks");
  world.reset();
  eng::AppInfo::ClearOverrides();
  fs::remove_all(BenchFolder());
}
BENCHMARK(BM_MyLooksOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace
