/*
 * Builds the services in a fixed order: component types first, then the settings store and its
 * installation, then a loader for each scene table entry, where only the entry named by the caller
 * reads its scene file.
 */
#include "tests/game/SceneTestServices.hpp"

#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "engine/storage/Prefs.hpp"
#include "game/GameTypes.hpp"
#include "game/SceneTable.hpp"

namespace game_test {

SceneTestServices::SceneTestServices(testing_support::UiHarness& h, std::string_view shippedScene) {
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  store = eng::SettingsStore::Open(h.tempDir() / "settings.sqlite3");
  // Installs a bare pointer: store keeps ownership, and being declared earlier it is destroyed
  // after installedStore.
  installedStore.emplace(store.get());
  for (const game::SceneEntry& s : game::SceneTable::All()) {
    if (s.name == shippedScene) {
      h.engine().RegisterScene(s.number, eng::SceneFile::Loader(eng::Resources::Root(), std::string(s.file)));
    } else {
      const std::string standIn = std::string(s.name) + " stand-in";
      // The name is captured by value because the loader runs after this loop's string is gone.
      h.engine().RegisterScene(s.number, [standIn](eng::Engine& e, std::string&) {
        return std::vector<std::shared_ptr<eng::GameObject>>{e.CreateDetached(standIn)};
      });
    }
  }
}

SceneTestServices::~SceneTestServices() = default;

}  // namespace game_test
