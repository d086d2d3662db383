/*
 * Switches the hideWhileShown objects off and on, opposite to this object's own active state.
 */
#include "game/map/MapScreen.hpp"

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
}

void MapScreen::OnEnable() {
  // An enable that comes before Start is skipped, leaving the hiding to Start; later enables find
  // started_ set.
  if (started_) SetOthersShown(false);
}

void MapScreen::OnDisable() {
  if (gameObject().IsDestroyPending()) return;  // the scene is going away
  SetOthersShown(true);
}

void MapScreen::SetOthersShown(bool shown) {
  for (auto& other : hideWhileShown)
    if (other && !other->IsDestroyPending()) other->SetActive(shown);
}

}  // namespace game
