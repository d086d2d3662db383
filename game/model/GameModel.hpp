// GameModel: the player's state for the whole run, one per engine, made at start-up (not a scene
// object): the catalogue, the wallet, the unlock flags and the session. Components keep the names
// and operations their scenes bind to and forward here; screens listen to the wallet's and the
// unlocks' events instead of reading settings keys.
//
//   GameModel& m = Model(*this);      // from any component
//   m.wallet.Credit(25);
#pragma once

#include <filesystem>

#include "game/model/Catalogue.hpp"
#include "game/model/Looks.hpp"
#include "game/model/PictureCounter.hpp"
#include "game/model/Session.hpp"
#include "game/model/Unlocks.hpp"
#include "game/model/Wallet.hpp"

namespace eng {
class Engine;
class Component;
}  // namespace eng

namespace game {

class GameModel {
 public:
  static constexpr const char* kCatalogueFile = "catalogue.json";

  // Reads the catalogue from the content folder; a missing or broken file is logged and leaves
  // the catalogue empty (the wardrobe then shows no tabs, and the game goes on).
  explicit GameModel(eng::Engine& engine);

  // Reads another catalogue file in place of the current one (tests, tools). False, logged,
  // and the current catalogue kept when it cannot be read.
  bool LoadCatalogue(const std::filesystem::path& file);

  Catalogue catalogue;
  Wallet wallet;
  Unlocks unlocks;
  Session session;
  PictureCounter pictures;  // "iter", the number of the next doll-gallery picture
  Looks looks;              // the kept outfits; LoadOnce before reading
};

// The model of the engine that runs `component`.
GameModel& Model(const eng::Component& component);
GameModel& Model(eng::Engine& engine);

}  // namespace game
