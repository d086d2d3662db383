// StartScreen: a minimal start screen for the desktop end-to-end fixture (tests/e2e/content);
// the shipped menu is MenuManager. Its button calls
// LoadGame (loads scene 1); the back key, on release, loads backLoadsScene or, when that is
// below 0, quits the game. The same component serves the placeholder game scene, whose
// back key returns to the menu.
#pragma once

#include "engine/core/GameObject.hpp"

namespace game {

class StartScreen : public eng::Component {
 public:
  int backLoadsScene = -1;  // -1: the back key quits

  void LoadGame();

  static void Describe(eng::TypeBuilder<StartScreen>& t);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
