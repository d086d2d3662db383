// Building: one shop of the town map, numbered 0 to 3; building n leads to wardrobe stage n.
// Building 0 opens itself when its scene starts, the others are opened one at a time by
// UnlockNextBuilding. A tap on an open building sends the girl walking to its entrance, or,
// when she already stands there, enters it at once and asks for the banner. A tap on a locked
// building only tells the player it is locked: the building shakes briefly and the "locked"
// sound plays.
//
// Map progress (the building last chosen, the newest building opened) lives in the session of
// the game model for the whole run and is never written to the settings store.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/assets/Sprite.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

class PlayerMovement;

class Building : public eng::Component, public eng::PointerClickHandler {
 public:
  eng::Ref<PlayerMovement> pm;              // the girl's walking component
  eng::Ref<eng::GameObject> entrancePoint;  // the road point in front of the door
  int buildingNumber = 0;                   // also the wardrobe stage it leads to
  std::shared_ptr<eng::Sprite> unlockedSprite;
  bool locked = true;

  // The number of the last building: from it there is no way back to the map.
  static constexpr int lastBuildingNum = 3;
  // The locked building's shake: side to side, dying away, back at rest when it ends.
  static constexpr float kShakeSeconds = 0.4f;
  static constexpr float kShakeWidth = 0.12f;  // world units each side at its start

  // The building last chosen on the map: where the girl walks to, then stands. Kept across
  // scene loads.
  int& currentBuilding() const;
  // The highest building opened since the game scene was last loaded.
  int& lastUnlockedBuilding() const;

  int GetBuildingNum() const { return buildingNumber; }
  // Opens the building: the open look, and the newest-opened number moves up to it.
  void UnlockBuilding();

  void OnPointerClick(eng::PointerEventData& e) override;
  bool IsShaking() const { return restPosition_.has_value(); }

  static void Describe(eng::TypeBuilder<Building>& t);

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void ShowLocked();
  eng::Routine Shake();
  void StopShake();

  std::optional<glm::vec3> restPosition_;  // where the building stands while it shakes
  eng::RoutineId shake_{};
};

}  // namespace game
