#include "game/map/LastUnlockedBuildingRefresh.hpp"

#include "engine/core/Engine.hpp"
#include "game/model/GameModel.hpp"

namespace game {

void LastUnlockedBuildingRefresh::Awake() {
  // The scene's objects wake before the engine reports the load, so the first report is the
  // load of this component's own scene.
  GameModel* model = &Model(*this);
  listener_ = engine().sceneLoaded.Add([model](int) {
    model->session.lastUnlockedBuilding = 0;
    model->session.currentBuilding = 0;
  });
}

void LastUnlockedBuildingRefresh::OnDestroy() {
  engine().sceneLoaded.Remove(listener_);
}

}  // namespace game
