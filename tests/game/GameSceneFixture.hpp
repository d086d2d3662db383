// A fixture that runs the shipped game scene headlessly: software drawing, tap routing, a
// settings store in a temporary folder, a recording audio device and a recording ad network.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "platform/ads/RecordingAdNetwork.hpp"
#include "tests/game/SceneTestServices.hpp"
#include "tests/support/UiHarness.hpp"

namespace game_test {

class GameSceneFixture : public ::testing::Test {
 protected:
  GameSceneFixture();
  // The same on a screen of another size (the engine's screen: what a window of some size shows
  // of the game after letterboxing).
  GameSceneFixture(int screenWidth, int screenHeight);
  ~GameSceneFixture() override;

  // Loads the game scene (scene 1) and runs until its start-up is done: the town map is
  // shown, the wardrobe (started) hidden under it.
  void StartOnMap();
  // StartOnMap, then the map screen is put away without entering a building, so the wardrobe
  // is shown exactly as its start-up left it.
  void StartGame();
  // Leaves for the menu (scene 0, an empty stand-in here) and comes back.
  void LeaveAndReturn();

  eng::Engine& engine() { return h.engine(); }
  game::GameManager& gm();
  game::GameModel& model();
  game::CategoryButton* Tab(const std::string& category);
  std::vector<game::ClothButton*> ShownItemButtons();
  game::ClothButton* ItemButton(const std::string& id);
  game::ItemPtr Item(const std::string& id);
  game::ClothImage* Layer(const std::string& category) { return gm().LayerOf(category); }
  // How many times a clip was started on the audio device.
  int Plays(const std::string& clip) const;
  // Taps the on-screen control at a scene path (press one frame, release the next).
  void Tap(const std::string& path) { ASSERT_TRUE(h.Tap(path)); }
  void Back();

  static constexpr const char* kMapPath = "Map";
  static std::string WardrobePath(const std::string& rest) { return "Canvas/Wardrobe/" + rest; }

  testing_support::UiHarness h;
  SceneTestServices services{h, "game"};
  std::unique_ptr<eng::SettingsStore>& store = services.store;
  std::shared_ptr<eng::RecordingAudioDevice>& audio = services.audio;
  // The ad network of the run: a recording fake that answers only what a test tells it to.
  std::shared_ptr<platform::RecordingAdNetwork> ads =
      std::make_shared<platform::RecordingAdNetwork>(h.engine());
  testing_support::ScopedService<platform::AdNetwork> installedAds{ads};
};

}  // namespace game_test
