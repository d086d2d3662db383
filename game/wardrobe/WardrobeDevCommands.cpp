// Development commands of the wardrobe, run by hand from the command line (--dev).
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/GameTypes.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "game/wardrobe/GirMover.hpp"
#include "platform/launch/DevCommands.hpp"

namespace game {
namespace {

template <class Fn>
platform::DevCommands::Command WithWardrobe(Fn fn) {
  return [fn](eng::Engine& engine) {
    if (GameManager* gm = GameManager::Of(engine)) {
      fn(*gm);
    } else {
      eng::Log::Warning("This development command needs the wardrobe scene");
    }
  };
}

}  // namespace

void RegisterWardrobeDevCommands() {
  using platform::DevCommands;
  DevCommands::Register("remove 116", WithWardrobe([](GameManager& gm) { gm.remove116(); }));
  DevCommands::Register("del prefs", [] { GameManager::DelPrefsNow(); });
  DevCommands::Register("grab presents names", WithWardrobe([](GameManager& gm) { gm.grabpresntnames(); }));
  // A random outfit; "again" repeats the last seed (the log line of each names it).
  DevCommands::Register("dress me up", WithWardrobe([](GameManager& gm) { gm.DressMeUp(); }));
  DevCommands::Register("dress me up again",
                        WithWardrobe([](GameManager& gm) { gm.DressMeUpWithSeed(gm.lastDressUpSeed()); }));
  DevCommands::Register("scale up", WithWardrobe([](GameManager& gm) {
                          if (gm.girlMovier) gm.girlMovier->ScaleUp();
                        }));
  DevCommands::Register("scale down", WithWardrobe([](GameManager& gm) {
                          if (gm.girlMovier) gm.girlMovier->ScaleDown();
                        }));
}

}  // namespace game
