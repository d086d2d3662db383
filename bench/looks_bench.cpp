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

#include <functional>
#include <utility>
#include <vector>

#include "bench/support/ChangeFrames.hpp"
#include "bench/support/FrameTimes.hpp"
#include "bench/support/GameWorld.hpp"
#include "bench/support/ScratchFolder.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "game/looks/LookThumbnail.hpp"
#include "game/looks/LooksPanel.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/model/GameModel.hpp"

namespace {

using bench_support::Clock;
using bench_support::Median;
using bench_support::Ms;
using bench_support::PacedFrame;

constexpr int kLooks = 100;

// Work run in the next frame's input phase, where a tap's work runs.
struct TapWork {
  explicit TapWork(eng::Engine& engine) {
    engine.AddSystem(eng::FramePhase::Input, [this] {
      if (next) std::exchange(next, nullptr)();
    });
  }
  std::function<void()> next;
};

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
  const bench_support::ScratchFolder folder("wt-looks-bench");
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
  bench_support::ChangeFrames opening;
  std::vector<double> allShown;
  int shown = 0, inView = 0;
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
    opening.Add(frames);
    allShown.push_back(shownAt);
    opening.AddRest(Median(bench_support::PacedFrames(w, 9)));
  }
  opening.Report(state, "open_ms");
  state.counters["all_shown_ms"] = Median(allShown);
  state.counters["in_view"] = inView;
  state.counters["shown"] = shown;
  state.SetLabel(std::string(inMenu ? "menu" : "wardrobe") + ", " + std::to_string(panel->cards().size()) +
                 " looks");
  world.reset();  // before its folder goes
}
BENCHMARK(BM_MyLooksOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace
