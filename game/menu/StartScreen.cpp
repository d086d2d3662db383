/*
 * Loads the game from a button and polls the back key every frame, either quitting or loading the
 * scene numbered by backLoadsScene, with a log line for each step.
 */
#include "game/menu/StartScreen.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "game/SceneTable.hpp"

namespace game {

void StartScreen::Describe(eng::TypeBuilder<StartScreen>& t) {
  t.Field("backLoadsScene", &StartScreen::backLoadsScene);
  t.Operation("LoadGame", &StartScreen::LoadGame);
}

void StartScreen::Start() {
  eng::Log::Info("StartScreen: " + gameObject().name() + " shown");
}

void StartScreen::LoadGame() {
  eng::Log::Info("StartScreen: loading the game");
  LoadScene(engine(), "game");
}

void StartScreen::Update() {
  if (!engine().input().backKeyUp()) return;
  // Zero is a valid scene number, so 0 loads scene 0 and just negative values quit.
  if (backLoadsScene < 0) {
    eng::Log::Info("StartScreen: back key, quitting");
    engine().Quit();
  } else {
    eng::Log::Info("StartScreen: back key, loading scene " + std::to_string(backLoadsScene));
    engine().LoadScene(backLoadsScene);
  }
}

}  // namespace game
