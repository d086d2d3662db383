/*
 * Offers three exits that scenes bind to by name. Two run the same coroutine, which shows the
 * filler, waits and loads the menu; the third only deactivates the object. The back key is
 * borrowed on enable and given back on disable, so the two must stay paired.
 */
#include "game/photo/BackButtonFinalFrame.hpp"

#include "game/SceneTable.hpp"

namespace game {

void BackButtonFinalFrame::Describe(eng::TypeBuilder<BackButtonFinalFrame>& t) {
  t.Field("filler", &BackButtonFinalFrame::filler);
  t.Operation("BackToStart", &BackButtonFinalFrame::BackToStart);
  t.Operation("BackToGallery", &BackButtonFinalFrame::BackToGallery);
  t.Operation("BackToDressing", &BackButtonFinalFrame::BackToDressing);
}

void BackButtonFinalFrame::OnEnable() {
  leaving_ = false;
  back_.Borrow(engine(), Bound(this, &BackButtonFinalFrame::BackToStart));
}

void BackButtonFinalFrame::OnDisable() {
  back_.GiveBack();
}

void BackButtonFinalFrame::BackToStart() {
  StartCoroutine(LoadSceneWithDelay());
}

void BackButtonFinalFrame::BackToGallery() {
  StartCoroutine(LoadSceneWithDelay());
}

void BackButtonFinalFrame::BackToDressing() {
  if (leaving_) return;
  // The wardrobe stayed under the final frame as it was: closing the frame is all it takes.
  gameObject().SetActive(false);
}

eng::Routine BackButtonFinalFrame::LoadSceneWithDelay() {
  // Set before the wait, so that BackToDressing does nothing during the 1.5 s; OnEnable resets it.
  leaving_ = true;
  if (filler) filler->SetActive(true);
  co_await eng::Seconds{kDelaySeconds};
  LoadScene(engine(), "menu");
}

}  // namespace game
