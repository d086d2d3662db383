// UnlockNextBuilding: the map's button that opens the building after the current one (not
// the one after the highest open building). At the last building nothing opens.
#pragma once

#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class Building;

class UnlockNextBuilding : public eng::Component {
 public:
  std::vector<eng::Ref<Building>> m_BuildingList;  // the buildings of the map

  void UnlockNext();

  static void Describe(eng::TypeBuilder<UnlockNextBuilding>& t);
};

}  // namespace game
