#include "tests/game/menu/MenuSceneFixture.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/ServiceSlot.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/GameTypes.hpp"
#include "game/SceneTable.hpp"

namespace game_test {

MenuSceneFixture::MenuSceneFixture() {
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  store = eng::SettingsStore::Open(h.tempDir() / "settings.sqlite3");
  eng::Prefs::Install(store.get());
  audio = std::make_shared<eng::RecordingAudioDevice>();
  eng::AudioDevice::Install(audio);
  eng::ServiceSlot<platform::AddressOpener>::SetUnowned(&opener);
  const game::SceneEntry* menuScene = game::SceneTable::Find("menu");
  h.engine().RegisterScene(menuScene->number,
                           eng::SceneFile::Loader(eng::Resources::Root(), std::string(menuScene->file)));
  h.engine().RegisterScene(game::SceneTable::Number("game"), [](eng::Engine& e, std::string&) {
    return std::vector<std::shared_ptr<eng::GameObject>>{e.CreateDetached("GameStandIn")};
  });
}

MenuSceneFixture::~MenuSceneFixture() {
  eng::ServiceSlot<platform::AddressOpener>::Reset();
  eng::Prefs::Install(nullptr);
  eng::AudioDevice::Install(nullptr);
}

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
