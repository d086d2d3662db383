// What every test of a shipped scene sets up: the component types, a settings store in the
// harness's temporary folder, a recording audio device, and the scene table with one shipped
// scene read from its file and every other scene an empty stand-in (cheap to leave for).
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "tests/support/ScopedService.hpp"
#include "tests/support/UiHarness.hpp"

namespace game_test {

struct SceneTestServices {
  SceneTestServices(testing_support::UiHarness& h, std::string_view shippedScene);
  ~SceneTestServices();
  SceneTestServices(const SceneTestServices&) = delete;
  SceneTestServices& operator=(const SceneTestServices&) = delete;

  std::unique_ptr<eng::SettingsStore> store;
  std::shared_ptr<eng::RecordingAudioDevice> audio = std::make_shared<eng::RecordingAudioDevice>();
  testing_support::ScopedService<eng::AudioDevice> installedAudio{audio};
  // Installed once the component types are registered and the store is open.
  std::optional<testing_support::ScopedService<eng::SettingsStore>> installedStore;
};

}  // namespace game_test
