/*
 * Compares each listed building's number with currentBuilding + 1 and unlocks those that match, so
 * the list's order does not matter; currentBuilding itself is not advanced here.
 */
#include "game/map/UnlockNextBuilding.hpp"

#include "game/map/Building.hpp"
#include "game/model/GameModel.hpp"

namespace game {

void UnlockNextBuilding::Describe(eng::TypeBuilder<UnlockNextBuilding>& t) {
  t.Field("m_BuildingList", &UnlockNextBuilding::m_BuildingList);
  t.Operation("UnlockNext", &UnlockNextBuilding::UnlockNext);
}

void UnlockNextBuilding::UnlockNext() {
  const int next = Model(*this).session.currentBuilding + 1;
  for (auto& building : m_BuildingList)
    if (building && building->buildingNumber == next) building->UnlockBuilding();
}

}  // namespace game
