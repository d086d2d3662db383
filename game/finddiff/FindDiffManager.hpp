// FindDiffManager: runs the find-the-difference mini-game. It places a random picture from
// `templateList` as the top picture under `artAnchor` (the bottom picture gets the altered image
// and copies of the spots), counts the spots as they are revealed (two per difference), ticks a
// check mark per difference and shows the win screen when all are found. It resets everything
// for the next puzzle or for another try at the same picture.
//
// Lives as long as its scene (FindDiffManager::Of(engine)). When the scene starts the first picture is
// prepared with the mini-game screen shown for a moment, so that it is ready before the screen opens.
#pragma once

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSingleton.hpp"

namespace game {

class CheckMarkObj;
class HintButton;
class Health;

class FindDiffManager : public eng::Component, public eng::SceneSingleton<FindDiffManager> {
 public:
  eng::Ref<eng::GameObject> topObj;                     // the current top picture (a template copy)
  eng::Ref<eng::GameObject> startScreen;                // shown again after a won puzzle
  eng::Ref<eng::GameObject> endScreen;                  // the win screen
  std::vector<eng::Ref<eng::GameObject>> templateList;  // the pictures still to be played
  eng::Ref<eng::GameObject> bottomImg;                  // the bottom picture's image; spot copies go under it
  eng::Ref<eng::GameObject> diffSceneObj;               // the whole mini-game screen
  int objToWinAmount = 0;                               // spots registered for this puzzle (2 per difference)
  eng::Ref<HintButton> hintButton;
  int objFound = 0;                                // spots revealed in this puzzle
  eng::Ref<eng::GameObject> map;                   // the screen a won puzzle goes back to
  eng::Ref<Health> hp;                             // lives; hp->timer is the countdown
  int currIndex = 0;                               // index in templateList of the current picture
  eng::Ref<eng::GameObject> artAnchor;             // parent of the top picture
  std::vector<eng::Ref<CheckMarkObj>> checkMarks;  // one per difference, ticked in order

  // Picks a random picture and places it as the top picture.
  void ChooseRandomTemplate();
  // Called by each spot as it is revealed.
  void CheckWinCondition();
  // The win screen's confirmation: the won picture leaves the list, a new one is prepared and
  // the map comes back. Once every picture has been won, the list starts over with all of them
  // but the one just won.
  void OkSequence();
  // A fresh puzzle with a new random picture.
  void ResetFindDiff();
  // The lose screen's retry: the same picture again, every spot unfound.
  void TryAgianSamePic();

  static void Describe(eng::TypeBuilder<FindDiffManager>& t);

 protected:
  void Awake() override;  // takes over FindDiffManager::Of
  void Start() override;  // prepares the first picture

 private:
  void SetDependencies();
  void CheckMark();
  void PlaceTemplate(int index);
  void ClearBottomImage();
  void ResetCounters();

  // Every picture the scene gave, to start over once all have been won.
  std::vector<eng::Ref<eng::GameObject>> allTemplates_;
};

}  // namespace game
