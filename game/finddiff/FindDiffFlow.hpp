// FindDiffFlow: the buttons' way through the mini-game's screens, next to FindDiffManager:
//   Open   shows the mini-game (start screen first) in place of the map; the back key leaves it
//   Play   the start screen's button: hides it, shows one check mark per difference of the
//          picture and starts the countdown
//   Retry  a lose screen's button: the same picture again, countdown from the start
//   Leave  back to the map. A puzzle that was not won is set up again, so that the next visit
//          starts fresh; with the win screen up, leaving confirms the win (OkSequence).
//   Zoom   one zoom step (signed) on both pictures at once, so that they stay alike
//   Closed after the win screen's confirmation: the back key is the game screen's again
#pragma once

#include <vector>

#include "engine/core/GameObject.hpp"

namespace game {

class FindDiffManager;

class FindDiffFlow : public eng::Component {
 public:
  eng::Ref<FindDiffManager> manager;
  std::vector<eng::Ref<eng::GameObject>> loseScreens;

  void Open();
  void Play();
  void Retry();
  void Leave();
  void Zoom(float step);
  void Closed();

  static void Describe(eng::TypeBuilder<FindDiffFlow>& t);

 private:
  void HideLoseScreens();
  void StartCountdown();
  void ShowCheckMarks();
};

}  // namespace game
