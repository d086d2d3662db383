// A fixture that runs the shipped menu scene headlessly, with the game scene as an empty
// stand-in, a temporary settings store, a recording audio device and a recording address opener.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/menu/MenuManager.hpp"
#include "platform/address/RecordingAddressOpener.hpp"
#include "tests/game/SceneTestServices.hpp"
#include "tests/support/ScopedService.hpp"
#include "tests/support/UiHarness.hpp"

namespace game_test {

class MenuSceneFixture : public ::testing::Test {
 protected:
  MenuSceneFixture();
  ~MenuSceneFixture() override;

  // Loads the menu scene and lets its panels settle.
  void LoadMenu();
  void Back();
  game::MenuManager& menu();
  // The shown panel drawn on top of the others.
  std::string TopPanel();
  bool Shown(const std::string& path);

  testing_support::UiHarness h{540, 960};
  SceneTestServices services{h, "menu"};
  std::unique_ptr<eng::SettingsStore>& store = services.store;
  std::shared_ptr<eng::RecordingAudioDevice>& audio = services.audio;
  platform::RecordingAddressOpener opener;
  testing_support::ScopedService<platform::AddressOpener> installedOpener{&opener};
};

}  // namespace game_test
