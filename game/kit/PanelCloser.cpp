/*
 * Hides a panel; for its own object, Close deactivates it, and the OnDisable that follows hands
 * back the action borrowed in OnEnable.
 */
#include "game/kit/PanelCloser.hpp"

#include "engine/core/FieldTraits.hpp"

namespace game {

void PanelCloser::Describe(eng::TypeBuilder<PanelCloser>& t) {
  t.Field("panel", &PanelCloser::panel);
  t.Operation("Close", &PanelCloser::Close);
}

void PanelCloser::Close() {
  (panel ? panel.get() : &gameObject())->SetActive(false);
}

void PanelCloser::OnEnable() {
  if (ClosesItsOwnObject()) back_.Borrow(engine(), Bound(this, &PanelCloser::Close));
}

void PanelCloser::OnDisable() {
  if (gameObject().IsDestroyPending()) return;  // the scene is going away
  back_.GiveBack();
}

}  // namespace game
