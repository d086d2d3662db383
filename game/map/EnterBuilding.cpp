/*
 * Takes the player from the map into the wardrobe: the session's current building number becomes
 * the wardrobe's stage number, then the map is switched off.
 */
#include "game/map/EnterBuilding.hpp"

#include "engine/core/Log.hpp"
#include "game/ads/Ads.hpp"
#include "game/map/Building.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

void EnterBuilding::Describe(eng::TypeBuilder<EnterBuilding>& t) {
  t.Field("toMapButton", &EnterBuilding::toMapButton);
  t.Field("map", &EnterBuilding::map);
  t.Operation("EnterCurrBuilding", &EnterBuilding::EnterCurrBuilding);
}

void EnterBuilding::EnterCurrBuilding() {
  eng::Log::Info("STAGECHANGE");
  if (Ads* ads = Ads::Of(engine())) ads->ShowAds();
  const int current = Model(*this).session.currentBuilding;
  // Without a wardrobe only a warning is logged, and the map is still hidden.
  if (GameManager* wardrobe = GameManager::Of(engine())) {
    wardrobe->SetStageWithNum(current);
  } else {
    eng::Log::Warning("There is no wardrobe to show the stage of building " + std::to_string(current) +
                      " in");
  }
  if (map) map->SetActive(false);
  eng::Log::Info("STAGECHANGE1");
  // Building 3 hides the button; 0 to 2 leave it as it is.
  if (current == Building::lastBuildingNum && toMapButton) toMapButton->SetActive(false);
}

}  // namespace game
