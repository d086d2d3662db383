// The photo: the frame in which the snapshot is captured, encoded and written durably, beside an
// ordinary frame of the same wardrobe, on screens of 1080 x 1920, 540 x 960 and 405 x 720 (a
// 1280 x 720 window; the picture is drawn at 1080 x 1920 on every one of them); and opening the menu's doll
// gallery with 50 full-screen pictures, with its small copies already kept (as on every visit after the
// first) and without (the first visit), with the resident memory after it is open.
//   build/bench/photo_bench
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/assets/Resources.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameTypes.hpp"
#include "game/SceneTable.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "game/photo/ShareManager.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

namespace fs = std::filesystem;

fs::path ContentRoot() {
  if (const char* env = std::getenv("WT_CONTENT_DIR")) return env;
  return fs::path(WT_BINARY_DIR) / "content";
}

fs::path BenchFolder() {
  return fs::temp_directory_path() / ("wt-photo-bench-" + std::to_string(getpid()));
}

struct World {
  explicit World(int width = 1080, int height = 1920) : device(width, height) {
    eng::Log::SetConsole(false);
    eng::Resources::SetRoot(ContentRoot());
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
    eng::AppInfo::SetDataDir(BenchFolder() / "data");
    eng::AppInfo::SetCacheDir(BenchFolder() / "cache");
    engine.SetScreenSize(width, height);
    eng::UiSystem::Install(engine);
    engine.Service<eng::DrawSystem>().SetDevice(&device);
    game::SceneTable::RegisterAll(engine, ContentRoot());
  }
  ~World() {
    engine.Service<eng::DrawSystem>().SetDevice(nullptr);
    eng::AppInfo::ClearOverrides();
  }
  void Load(const char* scene) {
    game::LoadScene(engine, scene);
    for (int i = 0; i < 40; ++i) engine.Step(1.0f / 60);
  }
  std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::InMemory();
  testing_support::ScopedService<eng::SettingsStore> installedStore{store.get()};
  eng::SoftwareDrawDevice device;
  eng::Engine engine;
};

long ResidentKiB() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One frame of the wardrobe as it stands (the anchor), or the frame whose end captures, encodes
// and writes the picture (state.range(0) = 1), on a screen of range(1) x range(2).
void BM_WardrobeFrame(benchmark::State& state) {
  World w(int(state.range(1)), int(state.range(2)));
  w.Load("game");
  auto* share = w.engine.FindObjectOfType<game::ShareManager>();
  if (!share || !game::GameManager::Of(w.engine)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  const bool snapshot = state.range(0) == 1;
  for (auto _ : state) {
    if (snapshot) {
      state.PauseTiming();
      share->OnPhoto();  // hides the controls; the capture happens at the end of the next frame
      state.ResumeTiming();
    }
    w.engine.Step(1.0f / 60);
    if (snapshot) {
      state.PauseTiming();
      for (int i = 0; i < 2; ++i) w.engine.Step(1.0f / 60);
      share->finalFrame->SetActive(false);
      state.ResumeTiming();
    }
  }
  if (snapshot && share->lastShot()) {
    state.counters["picture_w"] = share->lastShot()->width();
    state.counters["picture_h"] = share->lastShot()->height();
  }
  state.SetLabel(snapshot ? "frame with capture + PNG + durable write" : "ordinary frame");
  fs::remove_all(BenchFolder());
}
BENCHMARK(BM_WardrobeFrame)
    ->ArgsProduct({{0, 1}, {1080}, {1920}})
    ->Args({0, 540, 960})
    ->Args({1, 540, 960})
    ->Args({0, 405, 720})
    ->Args({1, 405, 720})
    ->ArgNames({"photo", "w", "h"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Opening the gallery panel with 50 kept pictures: range(0) = 1 with the small copies kept.
void BM_OpenGallery50(benchmark::State& state) {
  const bool kept = state.range(0) == 1;
  World w;
  {
    // 50 pictures of the game's own wardrobe, as the camera writes them.
    w.Load("game");
    auto* share = w.engine.FindObjectOfType<game::ShareManager>();
    share->OnPhoto();
    for (int i = 0; i < 3; ++i) w.engine.Step(1.0f / 60);
    const fs::path first = game::DollGalleryPicturePath(0);
    for (int n = 1; n < 50; ++n)
      fs::copy_file(first, game::DollGalleryPicturePath(n), fs::copy_options::overwrite_existing);
  }
  w.Load("menu");
  long resident = 0, before = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!kept) fs::remove_all(game::GalleryPictures::ThumbnailFolder());
    w.Load("menu");
    auto* menu = w.engine.FindObjectOfType<game::MenuManager>();
    before = ResidentKiB();
    state.ResumeTiming();
    menu->ShowGallery();  // the list is built as the panel wakes
    state.PauseTiming();
    w.engine.Step(1.0f / 60);  // and drawn once
    resident = ResidentKiB();
    state.ResumeTiming();
  }
  state.counters["resident_MiB"] = double(resident) / 1024.0;
  state.counters["gallery_MiB"] = double(resident - before) / 1024.0;
  state.SetLabel(kept ? "small copies kept" : "first visit: small copies made");
  fs::remove_all(BenchFolder());
}
BENCHMARK(BM_OpenGallery50)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
