// The shipped game scene in an engine drawing into memory, as the headless game runs it, for
// the benchmarks that measure the real wardrobe.
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameTypes.hpp"
#include "game/SceneTable.hpp"
#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "tests/support/ScopedService.hpp"

namespace bench_support {

inline std::filesystem::path ContentRoot() {
  if (const char* env = std::getenv("WT_CONTENT_DIR")) return env;
  return std::filesystem::path(WT_BINARY_DIR) / "content";
}

// Resident memory after handing freed memory back to the system, so that what is counted is
// what the process still holds.
inline long ResidentKiB() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The most resident memory the process has had so far.
inline long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    long value = 0;
    if (key == "VmHWM:" && status >> value) return value;
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

// An engine with the game scene registered, drawing into memory as the headless game does.
struct GameWorld {
  explicit GameWorld(int width = 1080, int height = 1920) : device(width, height) {
    eng::Log::SetConsole(false);
    eng::Resources::SetRoot(ContentRoot());
    eng::RegisterEngineTypes();
    game::RegisterGameTypes();
    engine.SetScreenSize(width, height);
    eng::UiSystem::Install(engine);
    engine.Service<eng::DrawSystem>().SetDevice(&device);
    game::SceneTable::RegisterAll(engine, ContentRoot());
  }
  ~GameWorld() { engine.Service<eng::DrawSystem>().SetDevice(nullptr); }
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  // Loads the game scene and goes from its town map into the wardrobe.
  bool Start() {
    game::LoadScene(engine, "game");
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
    return EnterWardrobe();
  }
  // Puts the town map away, which shows the wardrobe as it stands after start-up.
  bool EnterWardrobe() {
    if (eng::GameObject* map = engine.Find("Map")) map->SetActive(false);
    engine.Step(1.0f / 60);
    const game::GameManager* gm = game::GameManager::Of(engine);
    return gm && gm->gameObject().activeInHierarchy();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
  }
  // Shows the list of `tab` (opening a tab whose list is already shown would close it).
  void ShowList(game::CategoryButton* tab) {
    game::GameManager& gm = *game::GameManager::Of(engine);
    if (tab && gm.CurrentCategory() != tab->category->name) gm.OnShowCategory(tab);
  }
  // Wears the first item of every category and shows the largest list of the first stage (the
  // body's clothes: the doll stays at its resting size, as it is most of the time): the
  // wardrobe's fullest screen. Returns the number of layers dressed.
  int DressEveryCategory() {
    game::GameManager& gm = *game::GameManager::Of(engine);
    int worn = 0;
    for (auto& c : gm.categories)
      if (!c->clothes.empty()) gm.TakeOn(c->clothes.front(), false), ++worn;
    gm.SetStageWithNum(0);
    Frames(2);
    game::CategoryButton* largest = nullptr;
    for (auto& tab : gm.categoryButtons)
      for (auto& name : gm.categoryScrolls.empty() ? std::vector<std::string>{} : gm.categoryScrolls[0])
        if (tab->category->name == name &&
            (!largest || tab->category->clothes.size() > largest->category->clothes.size()))
          largest = tab.get();
    ShowList(largest);
    Frames(240);  // every tween done
    return worn;
  }
  // Opens every category list in turn, stage by stage, and wears its first item; `frame` runs
  // one frame (the world's own engine step, or one that also shows it in a window).
  void OpenEveryListAndWear(const std::function<void()>& frame) {
    game::GameManager& gm = *game::GameManager::Of(engine);
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) frame();
    };
    for (int s = 0; s < int(gm.categoryScrolls.size()); ++s) {
      gm.SetStageWithNum(s);
      frames(2);
      for (auto& c : gm.categoryScrolls[s])
        for (auto& tab : gm.categoryButtons)
          if (tab->category->name == c) {
            ShowList(tab.get());
            frames(2);
            if (!tab->category->clothes.empty()) gm.TakeOn(tab->category->clothes.front(), true);
            frames(10);
          }
    }
    frames(120);
  }
  game::CategoryButton* LargestTab() const {
    game::CategoryButton* largest = nullptr;
    size_t most = 0;
    for (auto& tab : game::GameManager::Of(engine)->categoryButtons)
      if (tab->category->clothes.size() > most) most = tab->category->clothes.size(), largest = tab.get();
    return largest;
  }
  void DrawWith(eng::DrawDevice& d) {
    auto& ds = engine.Service<eng::DrawSystem>();
    ds.SetDevice(&d);
    ds.DrawFrame();
    ds.SetDevice(&device);
  }

  std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::InMemory();
  testing_support::ScopedService<eng::SettingsStore> installedStore{store.get()};
  eng::SoftwareDrawDevice device;
  eng::Engine engine;
};

}  // namespace bench_support
