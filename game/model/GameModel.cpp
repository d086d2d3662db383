/*
 * Loads the catalogue when the model is made; both Model overloads end in the same service lookup
 * on the engine.
 */
#include "game/model/GameModel.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace game {

GameModel::GameModel(eng::Engine&) {
  LoadCatalogue(eng::Resources::Root() / kCatalogueFile);
}

bool GameModel::LoadCatalogue(const std::filesystem::path& file) {
  std::string error;
  // Read into a local first, so that a failed load cannot disturb the catalogue in use.
  Catalogue loaded;
  if (!Catalogue::Load(file, loaded, error)) {
    eng::Log::Error("Catalogue not loaded: " + error);
    return false;
  }
  catalogue = std::move(loaded);
  return true;
}

GameModel& Model(eng::Engine& engine) {
  return engine.Service<GameModel>();
}

GameModel& Model(const eng::Component& component) {
  return Model(component.engine());
}

}  // namespace game
