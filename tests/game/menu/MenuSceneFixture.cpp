/*
 * Drives the menu scene for the tests: loads it, presses the back key and reports which panels are
 * shown. LoadMenu has to run first, since the other lookups use what they find in the loaded
 * scene. Loading and going back both step 0.6 seconds, so a panel's slide is over before a test
 * looks.
 */
#include "tests/game/menu/MenuSceneFixture.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/GameTypes.hpp"
#include "game/SceneTable.hpp"

namespace game_test {

MenuSceneFixture::MenuSceneFixture() = default;
MenuSceneFixture::~MenuSceneFixture() = default;

void MenuSceneFixture::LoadMenu() {
  game::LoadScene(h.engine(), "menu");
  h.Step(2);
  ASSERT_NE(h.engine().FindObjectOfType<game::MenuManager>(), nullptr) << "the menu scene did not load";
  h.StepSeconds(0.6f);
}

void MenuSceneFixture::Back() {
  h.PressBack();
  h.ReleaseBack();
  h.StepSeconds(0.6f);
}

game::MenuManager& MenuSceneFixture::menu() {
  return *h.engine().FindObjectOfType<game::MenuManager>();
}

std::string MenuSceneFixture::TopPanel() {
  eng::GameObject* canvas = h.engine().Find("Canvas");
  // Later children are drawn over earlier ones, so walking back from the last finds the front
  // panel first.
  for (int i = canvas->childCount() - 1; i >= 0; --i) {
    eng::GameObject* c = canvas->child(i);
    if (c->activeSelf() && c->GetComponent<eng::CanvasGroup>()) return c->name();
  }
  return "";
}

bool MenuSceneFixture::Shown(const std::string& path) {
  eng::GameObject* g = h.engine().Find(path);
  return g && g->activeInHierarchy();
}

}  // namespace game_test
