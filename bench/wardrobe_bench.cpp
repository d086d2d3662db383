// The wardrobe: game-scene start-up with the full catalogue and opening the largest
// category list, each beside decoding the same art files alone; and resident memory after
// every category list has been opened and closed once (button art must be released).
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "bench/support/GameWorld.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameTypes.hpp"
#include "game/SceneTable.hpp"
#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace {

using bench_support::ContentRoot;
using bench_support::GameWorld;

void DecodeAll(const std::vector<std::filesystem::path>& files, benchmark::State& state) {
  for (auto& f : files) {
    auto t = eng::DecodeImageFile(f);
    if (!t) state.SkipWithError(("cannot decode " + f.string()).c_str());
    benchmark::DoNotOptimize(t);
  }
}

std::vector<std::filesystem::path> ButtonArt(const std::string& category) {
  std::vector<std::filesystem::path> out;
  for (auto& e : std::filesystem::directory_iterator(ContentRoot() / "sprites/BTNSSTICKERS" / category))
    out.push_back(e.path());
  return out;
}

// The art the start-up loads: every sprite the scene file names, the tab art, the girls'
// default hair layer and the first list's button art.
std::vector<std::filesystem::path> StartupArt() {
  std::set<std::string> paths;
  std::ifstream in(ContentRoot() / "scenes/game.json");
  eng::Json doc = eng::Json::parse(in);
  std::function<void(const eng::Json&, const std::string&)> walk = [&](const eng::Json& j,
                                                                       const std::string& key) {
    if (j.is_object()) {
      for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), it.key());
    } else if (j.is_array()) {
      for (auto& e : j) walk(e, key);
    } else if (j.is_string() && (key.find("prite") != std::string::npos || key == "girls")) {
      paths.insert(j.get<std::string>());
    }
  };
  walk(doc, "");
  std::vector<std::filesystem::path> out;
  for (auto& p : paths) out.push_back(eng::Resources::SpriteFile(p));
  for (auto& e : std::filesystem::directory_iterator(ContentRoot() / "sprites/categories"))
    out.push_back(e.path());
  out.push_back(eng::Resources::SpriteFile("stickers/hair/hair_3"));
  for (auto& f : ButtonArt("dress")) out.push_back(f);
  return out;
}

void BM_GameSceneStartup(benchmark::State& state) {
  for (auto _ : state) {
    GameWorld w;
    if (!w.Start()) state.SkipWithError("the game scene did not start");
  }
}
BENCHMARK(BM_GameSceneStartup)->Unit(benchmark::kMillisecond);

void BM_DecodeStartupArtAlone(benchmark::State& state) {
  auto files = StartupArt();
  for (auto _ : state) DecodeAll(files, state);
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeStartupArtAlone)->Unit(benchmark::kMillisecond);

void BM_OpenLargestCategoryList(benchmark::State& state) {
  GameWorld w;
  if (!w.Start()) state.SkipWithError("the game scene did not start");
  game::GameManager& gm = *game::GameManager::Of(w.engine);
  game::CategoryButton* largest = nullptr;
  size_t most = 0;
  for (auto& tab : gm.categoryButtons)
    if (tab->category->clothes.size() > most) most = tab->category->clothes.size(), largest = tab.get();
  for (int s = 0; s < 4; ++s)
    for (auto& c : gm.categoryScrolls[s])
      if (c == largest->category->name) gm.SetStageWithNum(s);
  for (auto _ : state) {
    gm.OnShowCategory(largest);  // close the open list
    state.PauseTiming();
    w.engine.Step(1.0f / 60);  // let the closed list's buttons go
    state.ResumeTiming();
    gm.OnShowCategory(largest);  // open it again: new buttons, art loaded
  }
  state.SetLabel(largest->category->name + ", " + std::to_string(most) + " items");
}
BENCHMARK(BM_OpenLargestCategoryList)->Unit(benchmark::kMillisecond);

// The same, with the first frame that shows the opened list: art that is decoded when it is
// first drawn is paid for here, so this is the figure to compare across such changes.
void BM_OpenLargestCategoryListAndDrawIt(benchmark::State& state) {
  GameWorld w;
  if (!w.Start()) state.SkipWithError("the game scene did not start");
  game::GameManager& gm = *game::GameManager::Of(w.engine);
  game::CategoryButton* largest = w.LargestTab();
  for (int s = 0; s < 4; ++s)
    for (auto& c : gm.categoryScrolls[s])
      if (c == largest->category->name) gm.SetStageWithNum(s);
  w.Frames(2);
  for (auto _ : state) {
    gm.OnShowCategory(largest);  // close the open list
    state.PauseTiming();
    w.Frames(2);  // the closed list's buttons go, the frame without them is drawn
    state.ResumeTiming();
    gm.OnShowCategory(largest);  // open it again: new buttons
    w.engine.Step(1.0f / 60);    // and the frame that first shows them
  }
  state.SetLabel(largest->category->name + ", " + std::to_string(largest->category->clothes.size()) +
                 " items");
}
BENCHMARK(BM_OpenLargestCategoryListAndDrawIt)->Unit(benchmark::kMillisecond);

void BM_DecodeLargestCategoryButtonArtAlone(benchmark::State& state) {
  auto files = ButtonArt("hair");
  for (auto _ : state) DecodeAll(files, state);
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeLargestCategoryButtonArtAlone)->Unit(benchmark::kMillisecond);

void BM_ResidentMemoryAfterOpeningEveryCategory(benchmark::State& state) {
  for (auto _ : state) {
    GameWorld w;
    if (!w.Start()) state.SkipWithError("the game scene did not start");
    game::GameManager& gm = *game::GameManager::Of(w.engine);
    long before = bench_support::ResidentKiB();
    size_t cachedBefore = eng::Resources::CachedCount();
    for (int s = 0; s < 4; ++s) {
      gm.SetStageWithNum(s);
      for (auto& c : gm.categoryScrolls[s]) {
        for (auto& tab : gm.categoryButtons)
          if (tab->category->name == c) {
            gm.OnShowCategory(tab.get());
            w.engine.Step(1.0f / 60);
            gm.OnShowCategory(tab.get());  // close it
            w.engine.Step(1.0f / 60);
          }
      }
    }
    gm.SetStageWithNum(0);
    // Ten seconds of play: the renderer drops converted copies of art it no longer draws.
    for (int i = 0; i < 600; ++i) w.engine.Step(1.0f / 60);
    state.counters["rss_start_KiB"] = static_cast<double>(before);
    state.counters["rss_after_KiB"] = static_cast<double>(bench_support::ResidentKiB());
    state.counters["sprites_cached_start"] = static_cast<double>(cachedBefore);
    state.counters["sprites_cached_after"] = static_cast<double>(eng::Resources::CachedCount());
  }
}
BENCHMARK(BM_ResidentMemoryAfterOpeningEveryCategory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Peak resident memory of a headless session that opens every category list and wears its
// first item, with the bytes of the software device's own copies at the end.
void BM_PeakMemoryDressingEveryCategory(benchmark::State& state) {
  for (auto _ : state) {
    GameWorld w;
    if (!w.Start()) state.SkipWithError("the game scene did not start");
    w.OpenEveryListAndWear([&] { w.engine.Step(1.0f / 60); });
    state.counters["peak_rss_MiB"] = double(bench_support::PeakResidentKiB()) / 1024;
    state.counters["rss_MiB"] = double(bench_support::ResidentKiB()) / 1024;
    state.counters["device_MiB"] = double(w.device.cachedBytes()) / (1 << 20);
    state.counters["sprites_cached"] = double(eng::Resources::CachedCount());
  }
}
BENCHMARK(BM_PeakMemoryDressingEveryCategory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
