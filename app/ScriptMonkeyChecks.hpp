// ScriptMonkeyChecks: what the monkey holds the game to after every frame it plays:
//   - no error line has been logged;
//   - the coin balance is never negative, neither the stored one nor any the wallet announces;
//   - at rest (no balance change for longer than the coin label's count-up takes), every shown
//     balance (the wardrobe's coin label, the mini-game's money panels) and the wardrobe's own copy
//     of the balance equal the stored one; a screen is held to this from its second shown frame
//     on, as its Start runs in the frame after it appears;
//   - the back key has an action: the dispatcher exists and holds one.
// It only looks: it reads the stored balance without writing the starting one.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Log.hpp"

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace app {

class ScriptMonkeyChecks {
 public:
  // The coin label counts for one second of game time; a little more is "at rest".
  static constexpr double kRestSeconds = 1.25;

  explicit ScriptMonkeyChecks(eng::Engine& engine);
  ~ScriptMonkeyChecks();
  ScriptMonkeyChecks(const ScriptMonkeyChecks&) = delete;
  ScriptMonkeyChecks& operator=(const ScriptMonkeyChecks&) = delete;

  // After a frame: empty when everything holds, else what broke.
  std::string Check();

 private:
  std::string CheckLog();
  std::string CheckBalance();
  std::string CheckShownBalances(int stored);
  // True if `object` was shown at the previous check too; notes it as shown now.
  bool ShownBefore(const eng::Object& object);
  std::string CheckBackKey() const;

  eng::Engine& engine_;
  eng::LogCapture log_;
  int walletListener_ = 0;
  int announcedNegative_ = 0;  // a negative balance the wallet announced, 0 if none
  bool sawNegative_ = false;
  double lastChange_ = -1e9;                   // game time of the last balance change
  std::set<uint64_t> shownBefore_, shownNow_;  // instance ids of the checked screens and labels
};

}  // namespace app
