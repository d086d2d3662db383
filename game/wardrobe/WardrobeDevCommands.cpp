// Development commands of the wardrobe, run by hand from the command line (--dev).
#include "engine/core/DevCommands.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/GameTypes.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "game/wardrobe/GirMover.hpp"

namespace game {
namespace {

template <class Fn>
eng::DevCommands::Command WithWardrobe(Fn fn) {
  return [fn](eng::Engine&) {
    if (GameManager* gm = GameManager::inst.get()) {
      fn(*gm);
    } else {
      eng::Log::Warning("This development command needs the wardrobe scene");
    }
  };
}

}  // namespace

void RegisterWardrobeDevCommands() {
  using eng::DevCommands;
  DevCommands::Register("remove 116", WithWardrobe([](GameManager& gm) { gm.remove116(); }));
  DevCommands::Register("del prefs", [](eng::Engine&) { GameManager::DelPrefsNow(); });
  DevCommands::Register("grab presents names", WithWardrobe([](GameManager& gm) { gm.grabpresntnames(); }));
  DevCommands::Register("scale up", WithWardrobe([](GameManager& gm) {
                          if (gm.girlMovier) gm.girlMovier->ScaleUp();
                        }));
  DevCommands::Register("scale down", WithWardrobe([](GameManager& gm) {
                          if (gm.girlMovier) gm.girlMovier->ScaleDown();
                        }));
}

}  // namespace game
