/*
 * Points the back key at the start exit on every enable and runs both exits through one coroutine.
 * In code the two exits are the same; what sets them apart is attached in the scene data.
 */
#include "game/photo/BackButtonFinalFrame.hpp"

#include "game/SceneTable.hpp"
#include "game/kit/BackButtonManager.hpp"

namespace game {

void BackButtonFinalFrame::Describe(eng::TypeBuilder<BackButtonFinalFrame>& t) {
  t.Field("filler", &BackButtonFinalFrame::filler);
  t.Operation("BackToStart", &BackButtonFinalFrame::BackToStart);
  t.Operation("BackToGallery", &BackButtonFinalFrame::BackToGallery);
}

void BackButtonFinalFrame::OnEnable() {
  SetBackAction(Bound(this, &BackButtonFinalFrame::BackToStart));
}

void BackButtonFinalFrame::BackToStart() {
  StartCoroutine(LoadSceneWithDelay());
}

void BackButtonFinalFrame::BackToGallery() {
  StartCoroutine(LoadSceneWithDelay());
}

eng::Routine BackButtonFinalFrame::LoadSceneWithDelay() {
  if (filler) filler->SetActive(true);
  // The filler goes up before the wait, so it is on screen until the menu load; without a filler
  // the delay still runs.
  co_await eng::Seconds{kDelaySeconds};
  LoadScene(engine(), "menu");
}

}  // namespace game
