// HintButton: the mini-game's hint, paid for with a rewarded video. The button asks the ad
// facade for the video (MayRevealHint); only a completed video calls RevealHint, which makes the
// first unfound, not yet hinted pair pulse. The previous hint stops pulsing (and stays red if it
// is still unfound). With nothing left to hint at, the button turns grey.
// The spots are collected at the end of the frame in which the button is shown or reset.
#pragma once

#include <vector>

#include "engine/core/GameObject.hpp"

namespace game {

class DifferenceObject;

class HintButton : public eng::Component {
 public:
  std::vector<eng::Ref<DifferenceObject>> diffrenceObjects;  // the spots of this puzzle
  eng::Ref<DifferenceObject> prev;                           // the spot hinted at last

  void MayRevealHint();  // the button's action: asks for the video
  void RevealHint();     // the completed video's reward
  void ResetHints();     // collects the spots of a new or retried puzzle

  static void Describe(eng::TypeBuilder<HintButton>& t);

 protected:
  void OnEnable() override;

 private:
  eng::Routine GetDiffObj();
};

}  // namespace game
