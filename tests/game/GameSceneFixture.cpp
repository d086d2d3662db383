/*
 * Brings the game scene to a known state for tests and finds things in it. StartGame builds on
 * StartOnMap, and LeaveAndReturn goes through the menu and then StartGame again. The lookups read
 * the live manager through gm(), so they need one of these starts first.
 */
#include "tests/game/GameSceneFixture.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "engine/storage/Prefs.hpp"
#include "game/GameTypes.hpp"
#include "game/SceneTable.hpp"

namespace game_test {

GameSceneFixture::GameSceneFixture() : GameSceneFixture(1080, 1920) {}

GameSceneFixture::GameSceneFixture(int screenWidth, int screenHeight) : h(screenWidth, screenHeight) {}

GameSceneFixture::~GameSceneFixture() = default;

game::GameModel& GameSceneFixture::model() {
  return game::Model(h.engine());
}

void GameSceneFixture::StartOnMap() {
  game::LoadScene(h.engine(), "game");
  h.Step(3);
  ASSERT_NE(game::GameManager::Of(h.engine()), nullptr) << "the game scene did not load";
}

// Switching the map off is what brings up the wardrobe; the step lets that take effect before the
// check.
void GameSceneFixture::StartGame() {
  StartOnMap();
  eng::GameObject* map = h.engine().Find(kMapPath);
  ASSERT_NE(map, nullptr) << "the game scene has no town map";
  map->SetActive(false);
  h.Step();
  ASSERT_TRUE(gm().gameObject().activeInHierarchy()) << "putting the map away shows the wardrobe";
}

void GameSceneFixture::LeaveAndReturn() {
  game::LoadScene(h.engine(), "menu");
  h.Step(2);
  StartGame();
}

// Looked up afresh on each call, so it is not tied to one load; the result is dereferenced
// unchecked.
game::GameManager& GameSceneFixture::gm() {
  return *game::GameManager::Of(h.engine());
}

game::CategoryButton* GameSceneFixture::Tab(const std::string& category) {
  for (auto& t : gm().categoryButtons)
    if (t && t->category && t->category->name == category) return t.get();
  return nullptr;
}

std::vector<game::ClothButton*> GameSceneFixture::ShownItemButtons() {
  std::vector<game::ClothButton*> out;
  for (auto& b : gm().clothButtons)
    if (b && b->gameObject().activeInHierarchy()) out.push_back(b.get());
  return out;
}

// Searches active buttons only: an item whose button is hidden gives null here, though Item() can
// still find it.
game::ClothButton* GameSceneFixture::ItemButton(const std::string& id) {
  for (auto* b : ShownItemButtons())
    if (b->cloth && b->cloth->id == id) return b;
  return nullptr;
}

game::ItemPtr GameSceneFixture::Item(const std::string& id) {
  for (auto& i : gm().clothes)
    if (i->id == id) return i;
  return nullptr;
}

// Each exact match adds 1: plays of a, b, a give 2 for a.
int GameSceneFixture::Plays(const std::string& clip) const {
  int n = 0;
  for (auto& r : audio->Calls(eng::RecordingAudioDevice::Call::Play)) n += r.clip == clip;
  return n;
}

void GameSceneFixture::Back() {
  h.PressBack();
  h.ReleaseBack();
}

}  // namespace game_test
