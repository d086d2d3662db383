/*
 * Builds the engine and what it depends on in order, holds it for the run, and takes it down in
 * the destructor. The settings store is opened first, because the device services and the
 * end-of-frame commit both refer to it without owning it.
 */
#include "app/GameRuntime.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/SceneTable.hpp"
#include "game/ads/Ads.hpp"
#include "game/keyboard/KeyboardShortcuts.hpp"
#include "game/model/GameModel.hpp"
#include "platform/ads/SimulatedAdNetwork.hpp"
#include "platform/launch/LaunchOptions.hpp"

namespace app {

bool GameRuntime::ContentPresent(const std::filesystem::path& contentRoot) {
  for (const game::SceneEntry& s : game::SceneTable::All()) {
    const std::filesystem::path file = contentRoot / s.file;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    // The first missing scene file ends the check.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      eng::Log::Error("Game content not found: " + file.string() +
                      " is not a file (set WT_CONTENT_DIR to the content folder)");
      return false;
    }
  }
  return true;
}

GameRuntime::GameRuntime(const std::filesystem::path& contentRoot, std::optional<uint64_t> seed,
                         const ServiceOptions& services) {
  eng::Resources::SetRoot(contentRoot);
  store_ = eng::SettingsStore::Open(eng::SettingsStore::DefaultFile());
  devices_ = std::make_unique<Services>(services);
  devices_->AddUnowned<eng::SettingsStore>(*store_);

  engine_ = std::make_unique<eng::Engine>();
  eng::Engine& engine = *engine_;
  // Settings written during a frame reach the file together, in one transaction at its end.
  store_->DeferWrites(true);
  // The raw pointer stays valid because the destructor resets the engine while store_ is still
  // alive.
  engine.AddSystem(eng::FramePhase::EndOfFrame, [store = store_.get()] { store->Commit(); });
  if (seed) engine.random().Seed(*seed);
  eng::UiSystem::Install(engine);
  eng::TweenSystem::Install(engine);
  game::SceneTable::RegisterAll(engine, contentRoot);
  game::Model(engine);                     // the player's state, for the whole run
  game::InstallKeyboardShortcuts(engine);  // Ctrl+Z, C, M, Ctrl+Q; the focus ring is the UI's
  // The ad network draws through the engine, so it goes before the engine does.
  engineServices_ = std::make_unique<Services>();
  engineServices_->Add<platform::AdNetwork>(std::make_shared<platform::SimulatedAdNetwork>(
      engine, platform::LaunchOptions::adsMode(), game::Ads::Placements()));
  engine.sceneLoaded.Add([](int n) { eng::Log::Info("Scene " + std::to_string(n) + " loaded"); });
}

bool GameRuntime::Busy() const {
  eng::Engine& e = *engine_;
  // Scene 0 is the menu, so a pending 0 is work too; only a negative number means that no scene
  // waits.
  if (e.pendingScene() >= 0 || e.scheduler().RunningCount() > 0) return true;
  const eng::TweenSystem* tweens = e.FindService<eng::TweenSystem>();
  return tweens && tweens->Count() > 0;
}

GameRuntime::~GameRuntime() {
  engineServices_.reset();
  engine_.reset();
  // Writes are deferred and no further frame will end, so this commit saves what was still
  // pending, including anything written while the engine went down. store_ itself is destroyed
  // after this body.
  store_->Commit();
  devices_.reset();
}

}  // namespace app
