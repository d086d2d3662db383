#include "game/map/MapScreen.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/DrawSystem.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

void MapScreen::Describe(eng::TypeBuilder<MapScreen>& t) {
  t.Field("hideWhileShown", &MapScreen::hideWhileShown);
  t.Operation("Show", &MapScreen::Show);
}

void MapScreen::Show() {
  gameObject().SetActive(true);
}

void MapScreen::Start() {
  started_ = true;
  SetOthersShown(false);
  BackLeavesForTheMenu();
}

void MapScreen::OnEnable() {
  if (!started_) return;
  SetOthersShown(false);
  BackLeavesForTheMenu();
}

void MapScreen::BackLeavesForTheMenu() {
  // Whatever the wardrobe left as its back action (closing an item list the map now covers),
  // back on the map leaves for the menu.
  if (GameManager* wardrobe = GameManager::Of(engine()))
    SetBackAction(engine(), Bound(wardrobe, &GameManager::LoadMenu));
}

void MapScreen::OnDisable() {
  if (gameObject().IsDestroyPending()) return;  // the scene is going away
  SetOthersShown(true);
}

void MapScreen::SetOthersShown(bool shown) {
  for (auto& other : hideWhileShown) {
    if (!other || other->IsDestroyPending()) continue;
    other->SetActive(shown);
    // The map goes away with one tap; what it hides is drawn ready a little each frame meanwhile,
    // so the first frame without the map does not decode and copy a whole screen's art.
    if (!shown) engine().Service<eng::DrawSystem>().KeepReady(*other);
  }
}

}  // namespace game
