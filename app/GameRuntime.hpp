// GameRuntime: what every backend of the game runs on, made in one place: the device services
// (app::Services: the backend's own set, then the settings store), the settings store (writes of
// a frame committed together at its end), the engine with its UI and tween systems, the scenes,
// the player's model and the ad network (the simulated one, as the command line or the page
// says). Nothing here knows whether a window, a page or memory shows the frames: the backend sets
// the screen size and the draw device.
//
// Made after the content root is known and the app information (folders) is set; torn down in
// the reverse order: the ad network (it draws through the engine), then the engine, then the
// store's last commit, the other device services and the store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/Services.hpp"

namespace eng {
class Engine;
class SettingsStore;
}  // namespace eng

namespace app {

class GameRuntime {
 public:
  GameRuntime(const std::filesystem::path& contentRoot, std::optional<uint64_t> seed,
              const ServiceOptions& services);
  ~GameRuntime();
  GameRuntime(const GameRuntime&) = delete;
  GameRuntime& operator=(const GameRuntime&) = delete;

  eng::Engine& engine() { return *engine_; }
  eng::SettingsStore& store() { return *store_; }
  const Services& services() const { return *devices_; }
  // Whether timed work is under way (a routine, a tween, a scene waiting to load), which the
  // next frames must not wait for even when the screen stands still.
  bool Busy() const;

  // False, with one error line in the log, when a scene file of the game is not in `contentRoot`.
  static bool ContentPresent(const std::filesystem::path& contentRoot);

 private:
  std::unique_ptr<eng::SettingsStore> store_;
  std::unique_ptr<Services> devices_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<Services> engineServices_;  // those that need the engine, gone before it
};

}  // namespace app
