/*
 * Keeps the state of one puzzle: the placed picture, its index in the list and the two spot
 * counters from which the win and the check marks follow. The spots of a placed picture raise
 * objToWinAmount as they start, and each reveal raises objFound through CheckWinCondition. Both
 * kinds of reset clear the bottom picture, place a top picture, link the scroll views and then
 * zero the counters. OkSequence alone takes pictures out of the list, and refills it when it runs
 * empty.
 */
#include "game/finddiff/FindDiffManager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/finddiff/CheckMarkObj.hpp"
#include "game/finddiff/Health.hpp"
#include "game/finddiff/HintButton.hpp"
#include "game/finddiff/Timer.hpp"
#include "game/kit/SyncImageScroll.hpp"

namespace game {

namespace {

template <class T>
T* OnObjectOrAncestor(eng::GameObject* g) {
  return g ? g->GetComponentInParent<T>() : nullptr;
}

template <class T>
T* OnRoot(eng::GameObject* g) {
  return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace

void FindDiffManager::Describe(eng::TypeBuilder<FindDiffManager>& t) {
  t.Field("topObj", &FindDiffManager::topObj);
  t.Field("startScreen", &FindDiffManager::startScreen);
  t.Field("endScreen", &FindDiffManager::endScreen);
  t.Field("templateList", &FindDiffManager::templateList);
  t.Field("bottomImg", &FindDiffManager::bottomImg);
  t.Field("diffSceneObj", &FindDiffManager::diffSceneObj);
  t.Field("hintButton", &FindDiffManager::hintButton);
  t.Field("map", &FindDiffManager::map);
  t.Field("hp", &FindDiffManager::hp);
  t.Field("artAnchor", &FindDiffManager::artAnchor);
  t.Field("checkMarks", &FindDiffManager::checkMarks);
  t.Operation("ChooseRandomTemplate", &FindDiffManager::ChooseRandomTemplate);
  t.Operation("OkSequence", &FindDiffManager::OkSequence);
  t.Operation("ResetFindDiff", &FindDiffManager::ResetFindDiff);
  t.Operation("TryAgianSamePic", &FindDiffManager::TryAgianSamePic);
}

void FindDiffManager::Awake() {
  TakeOver();
}

void FindDiffManager::Start() {
  // The list must be complete by now: a picture added later would be played once but would not
  // return when the round starts over. FindDiffPictureBook therefore adds its templates in Awake.
  allTemplates_ = templateList;
  if (diffSceneObj) diffSceneObj->SetActive(true);
  ChooseRandomTemplate();
  if (diffSceneObj) diffSceneObj->SetActive(false);
}

void FindDiffManager::PlaceTemplate(int index) {
  // The index is not checked here, so callers pass one inside the list. An empty entry leaves
  // topObj as it was.
  eng::GameObject* original = templateList[static_cast<size_t>(index)].get();
  if (!original) {
    eng::Log::Warning("FindDiffManager: picture " + std::to_string(index) + " of the list is missing");
    return;
  }
  topObj = engine().Instantiate(*original, artAnchor.get());
  topObj->SetAsFirstSibling();
  eng::Log::Info("FindDiffManager: picture " + original->name());
}

void FindDiffManager::ChooseRandomTemplate() {
  const int count = static_cast<int>(templateList.size());
  const int index = engine().random().Range(0, count);
  // With an empty list the drawn index goes unused, and the current top picture stays where it is.
  if (count > 0) {
    eng::Destroy(topObj.get());
    PlaceTemplate(index);
    currIndex = index;
  }
  if (topObj) topObj->SetActive(true);
  SetDependencies();
}

void FindDiffManager::SetDependencies() {
  eng::GameObject* top = topObj.get();
  eng::ScrollRect* topView = OnRoot<eng::ScrollRect>(top);
  // topObj is a whole template with its scroll view on the root, whereas bottomImg is the image
  // itself, so its scroll view is searched for on it and upwards. The links are renewed after each
  // placement because the top view is a new object each time.
  eng::ScrollRect* bottomView = OnObjectOrAncestor<eng::ScrollRect>(bottomImg.get());
  if (SyncImageScroll* s = OnObjectOrAncestor<SyncImageScroll>(bottomImg.get())) s->pair = topView;
  if (SyncImageScroll* s = OnRoot<SyncImageScroll>(top)) s->pair = bottomView;
}

void FindDiffManager::CheckWinCondition() {
  ++objFound;
  eng::Log::Info(std::to_string(objFound) + "OBJ FOUNJD " + std::to_string(objToWinAmount) + "OBJ TO WIN");
  // The check runs per spot, after the increment: with 3 differences the sixth reveal opens the
  // win screen.
  if (objFound == objToWinAmount && endScreen) endScreen->SetActive(true);
  if (objFound % 2 == 0) CheckMark();
}

void FindDiffManager::CheckMark() {
  // Marks are ticked in the order of finding, whichever spot it was: objFound 2 gives k = 0, the
  // first mark, and objFound 4 gives k = 1.
  const int k = objFound / 2 - 1;
  if (k < 0 || k >= static_cast<int>(checkMarks.size())) {
    eng::Log::Warning("FindDiffManager: no check mark for difference " + std::to_string(k + 1));
    return;
  }
  if (CheckMarkObj* mark = checkMarks[static_cast<size_t>(k)].get()) mark->ChangeSprite();
}

void FindDiffManager::OkSequence() {
  eng::GameObject* won = nullptr;
  if (currIndex >= 0 && currIndex < static_cast<int>(templateList.size())) {
    // The pointer is taken before the entry is erased, so that the refill below can still tell
    // which picture was just won.
    won = templateList[static_cast<size_t>(currIndex)].get();
    templateList.erase(templateList.begin() + currIndex);
  }
  if (templateList.empty() && !allTemplates_.empty()) {
    // Every picture has been won: the round starts over, the picture just won last.
    for (auto& t : allTemplates_)
      if (t.get() != won) templateList.push_back(t);
    // With a single picture in all, leaving out the won one leaves nothing, so that picture is
    // played again.
    if (templateList.empty()) templateList = allTemplates_;
    eng::Log::Info("FindDiffManager: every picture has been won, starting the pictures again");
  }
  if (endScreen) endScreen->SetActive(false);
  // The reset draws the next picture, so it has to follow the changes to the list; until then
  // currIndex still holds the position of the erased entry.
  ResetFindDiff();
  if (hp && hp->timer) hp->timer->SetEnabled(false);
  if (startScreen) startScreen->SetActive(true);
  if (diffSceneObj) diffSceneObj->SetActive(false);
  if (map) map->SetActive(true);
}

void FindDiffManager::ClearBottomImage() {
  // The spot copies hang under the bottom image and not under the top picture, so destroying
  // topObj would leave them behind.
  if (eng::GameObject* b = bottomImg.get())
    for (auto& child : b->children()) eng::Destroy(child.get());
}

void FindDiffManager::ResetCounters() {
  if (hp) {
    hp->ResetHp();
    if (hp->timer) hp->timer->ResetSimpleTimer();
  }
  for (auto& mark : checkMarks)
    if (mark) mark->ChangeBack();
  objFound = 0;
  objToWinAmount = 0;
}

void FindDiffManager::ResetFindDiff() {
  ClearBottomImage();
  ChooseRandomTemplate();
  // The counters are zeroed after the new picture is placed. Its spots must therefore register
  // later than this call, since a count added during placement would be wiped. TryAgianSamePic
  // keeps the same order.
  ResetCounters();
  if (hintButton) hintButton->ResetHints();
}

void FindDiffManager::TryAgianSamePic() {
  ClearBottomImage();
  eng::Destroy(topObj.get());
  // A new copy of the template replaces the played one, which is what makes every spot unfound
  // again.
  if (currIndex >= 0 && currIndex < static_cast<int>(templateList.size())) PlaceTemplate(currIndex);
  SetDependencies();
  ResetCounters();
  if (hintButton) hintButton->ResetHints();
}

}  // namespace game
