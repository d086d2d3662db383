/*
 * Decides what a tap on a town building does and keeps the map's progress up to date. A locked
 * building shakes; an open one becomes the session's current building and sends the girl walking,
 * then is entered at once if an enter button is found. All buildings share the two session
 * numbers, reached through references, so assigning to them changes the model. `restPosition_` is
 * set only during a shake and serves both as its flag and as the place to return to.
 */
#include "game/map/Building.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/SpriteField.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/ads/Ads.hpp"
#include "game/audio/Audio.hpp"
#include "game/kit/LogText.hpp"
#include "game/map/EnterBuilding.hpp"
#include "game/map/PlayerMovement.hpp"
#include "game/model/GameModel.hpp"

namespace game {

void Building::Describe(eng::TypeBuilder<Building>& t) {
  t.Field("pm", &Building::pm);
  t.Field("entrancePoint", &Building::entrancePoint);
  t.Field("buildingNumber", &Building::buildingNumber);
  t.Field("unlockedSprite", &Building::unlockedSprite);
  t.Field("locked", &Building::locked);
  t.Operation("UnlockBuilding", &Building::UnlockBuilding);
}

int& Building::currentBuilding() const {
  return Model(*this).session.currentBuilding;
}

int& Building::lastUnlockedBuilding() const {
  return Model(*this).session.lastUnlockedBuilding;
}

void Building::Start() {
  if (buildingNumber == 0) UnlockBuilding();
}

void Building::UnlockBuilding() {
  int& newest = lastUnlockedBuilding();
  // The number only moves up: opening building 1 when 2 is the newest leaves 2.
  if (buildingNumber > newest) newest = buildingNumber;
  if (auto* renderer = gameObject().GetComponent<eng::SpriteRenderer>()) renderer->sprite = unlockedSprite;
  locked = false;
}

void Building::OnPointerClick(eng::PointerEventData&) {
  if (locked) {
    ShowLocked();
    return;
  }
  int& current = currentBuilding();
  if (buildingNumber != current) {
    current = buildingNumber;
    if (entrancePoint) {
      eng::Log::Info(PositionText(entrancePoint->transform().position()));
      if (PlayerMovement* walker = pm.get()) walker->Move(entrancePoint.get());
    }
  }
  // While the girl walks the enter-building button is hidden, so none is found.
  EnterBuilding* enter = engine().FindObjectOfType<EnterBuilding>();
  if (!enter) return;
  enter->EnterCurrBuilding();
  // The building is already entered by now, so a banner that throws costs only a log line.
  try {
    if (Ads* ads = Ads::Of(engine())) ads->ShowBannerAd();
  } catch (...) {
    eng::Log::Info("Banner error");
  }
}

void Building::ShowLocked() {
  PlaySound(engine(), "locked");
  StopShake();  // a second tap starts the shake again from rest
  // Read only after StopShake has put the building back; taken mid-swing, the offset would become
  // the new rest position.
  restPosition_ = transform().localPosition();
  shake_ = StartCoroutine(Shake());
}

eng::Routine Building::Shake() {
  // Three swings side to side, each smaller than the last.
  for (float time = 0; time < kShakeSeconds; time += engine().time().deltaTime) {
    const float t = time / kShakeSeconds;
    // The sine makes three full turns as t goes from 0 to 1 while (1 - t) shrinks it: at t = 1/12
    // it peaks and x is 0.12 * 11/12 = 0.11.
    const float x = kShakeWidth * (1 - t) * std::sin(t * 6 * std::numbers::pi_v<float>);
    transform().SetLocalPosition(*restPosition_ + glm::vec3(x, 0, 0));
    co_await eng::NextFrame{};
  }
  transform().SetLocalPosition(*restPosition_);
  restPosition_.reset();
}

void Building::StopShake() {
  if (!restPosition_) return;
  StopCoroutine(shake_);
  transform().SetLocalPosition(*restPosition_);
  restPosition_.reset();
}

void Building::OnDisable() {
  // The map hidden mid-shake: the building is back at rest when it is shown again.
  StopShake();
}

}  // namespace game
