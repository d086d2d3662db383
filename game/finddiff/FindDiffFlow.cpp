/*
 * Moves the player between map, start screen, puzzle and lose screens by switching objects on and
 * off, and rebinds the back key along the way. The puzzle itself stays with the manager, which
 * does the resetting; this class adds the screen changes around it and decides when the countdown
 * is enabled.
 */
#include "game/finddiff/FindDiffFlow.hpp"

#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "game/finddiff/CheckMarkObj.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/Health.hpp"
#include "game/finddiff/Timer.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/kit/UIZoomImage.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

void FindDiffFlow::Describe(eng::TypeBuilder<FindDiffFlow>& t) {
  t.Field("manager", &FindDiffFlow::manager);
  t.Field("loseScreens", &FindDiffFlow::loseScreens);
  t.Operation("Open", &FindDiffFlow::Open);
  t.Operation("Play", &FindDiffFlow::Play);
  t.Operation("Retry", &FindDiffFlow::Retry);
  t.Operation("Leave", &FindDiffFlow::Leave);
  t.Operation("Zoom", &FindDiffFlow::Zoom);
  t.Operation("Closed", &FindDiffFlow::Closed);
}

void FindDiffFlow::Open() {
  FindDiffManager* m = manager.get();
  if (!m || !m->diffSceneObj) return;
  // Opening twice is ignored, so the start screen cannot come up over a puzzle in progress.
  if (m->diffSceneObj->activeSelf()) return;
  eng::Log::Info("FindDiff: opened");
  if (m->startScreen) m->startScreen->SetActive(true);
  m->diffSceneObj->SetActive(true);
  if (m->map) m->map->SetActive(false);
  SetBackAction(engine(), Bound(this, &FindDiffFlow::Leave));
}

void FindDiffFlow::StartCountdown() {
  FindDiffManager* m = manager.get();
  // This only enables the timer. Setting it back is part of the manager's ResetCounters, which is
  // why Retry calls TryAgianSamePic first.
  if (m && m->hp && m->hp->timer) m->hp->timer->SetEnabled(true);
}

void FindDiffFlow::HideLoseScreens() {
  for (auto& s : loseScreens)
    if (s) s->SetActive(false);
}

void FindDiffFlow::Play() {
  FindDiffManager* m = manager.get();
  if (!m) return;
  eng::Log::Info("FindDiff: playing");
  if (m->startScreen) m->startScreen->SetActive(false);
  ShowCheckMarks();
  StartCountdown();
}

void FindDiffFlow::ShowCheckMarks() {
  // As many check marks as the picture has differences; its spots have registered by now.
  FindDiffManager* m = manager.get();
  // Every difference has two registered spots: 6 spots give 3, so marks 0 to 2 are shown and later
  // ones hidden. With no spots registered the marks stay as they are. Play has checked the manager
  // before calling this.
  const int differences = m->objToWinAmount / 2;
  if (differences <= 0) return;
  for (size_t i = 0; i < m->checkMarks.size(); ++i)
    if (CheckMarkObj* mark = m->checkMarks[i].get())
      mark->gameObject().SetActive(static_cast<int>(i) < differences);
}

void FindDiffFlow::Retry() {
  FindDiffManager* m = manager.get();
  if (!m) return;
  eng::Log::Info("FindDiff: trying the same picture again");
  HideLoseScreens();
  m->TryAgianSamePic();
  StartCountdown();
}

void FindDiffFlow::Leave() {
  FindDiffManager* m = manager.get();
  if (!m) return;
  // OkSequence resets the puzzle, stops the timer and brings back the map itself, so this path
  // returns before the same work is done again below.
  if (m->endScreen && m->endScreen->activeInHierarchy()) {
    m->OkSequence();
    Closed();
    return;
  }
  eng::Log::Info("FindDiff: left");
  HideLoseScreens();
  m->TryAgianSamePic();
  // The countdown stays off on the map; Play or Retry enables it again.
  if (m->hp && m->hp->timer) m->hp->timer->SetEnabled(false);
  if (m->startScreen) m->startScreen->SetActive(true);
  if (m->diffSceneObj) m->diffSceneObj->SetActive(false);
  if (m->map) m->map->SetActive(true);
  Closed();
}

void FindDiffFlow::Closed() {
  // Without a GameManager the back key keeps the action it had.
  if (GameManager* gm = GameManager::Of(engine())) SetBackAction(engine(), Bound(gm, &GameManager::LoadMenu));
}

void FindDiffFlow::Zoom(float step) {
  FindDiffManager* m = manager.get();
  if (!m) return;
  // Both pictures get the same step; one that is not placed or has no zoom component is passed
  // over.
  for (eng::GameObject* picture : {m->topObj.get(), m->bottomImg.get()}) {
    if (!picture) continue;
    if (UIZoomImage* z = picture->GetComponentInChildren<UIZoomImage>()) z->OnScroll(step);
  }
}

}  // namespace game
