/*
 * Holds the running game to a few rules, once per call of Check(), and words the first one that
 * broke. A listener on the wallet runs between checks and leaves behind the time of the last
 * change and the first negative balance. The balance check reads both, comparing what is on screen
 * with the stored number only once changes have settled. Two sets of instance ids carry what was
 * shown from one check to the next.
 */
#include "app/ScriptMonkeyChecks.hpp"

#include "engine/core/Engine.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "game/finddiff/FindDiffMoneyPanel.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/CoinLabelFit.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace app {
namespace {

// A label shows `balance` when it reads the number or, too long for its box, its abbreviation.
bool Shows(const eng::Text& label, int balance) {
  return label.text == std::to_string(balance) || label.text == game::AbbreviateCount(balance);
}

}  // namespace

ScriptMonkeyChecks::ScriptMonkeyChecks(eng::Engine& engine) : engine_(engine) {
  // The listener captures this, so it must be removed before the object goes. The first negative
  // value sticks: a balance that recovers before the next check is still reported.
  walletListener_ = game::Model(engine_).wallet.changed.Add([this](int, int next) {
    lastChange_ = engine_.time().time;
    if (next < 0 && !sawNegative_) {
      sawNegative_ = true;
      announcedNegative_ = next;
    }
  });
}

ScriptMonkeyChecks::~ScriptMonkeyChecks() {
  game::Model(engine_).wallet.changed.Remove(walletListener_);
}

std::string ScriptMonkeyChecks::Check() {
  shownNow_.clear();
  std::string broke = CheckLog();
  if (broke.empty()) broke = CheckBalance();
  if (broke.empty()) broke = CheckBackKey();
  // The swap runs even when a check broke. A check that stops before the screens leaves the set
  // empty, so each label then needs one more sighting before it is compared.
  shownBefore_.swap(shownNow_);
  return broke;
}

// Noting the object is a side effect, so callers test visibility before this and the text after
// it.
bool ScriptMonkeyChecks::ShownBefore(const eng::Object& object) {
  shownNow_.insert(object.instanceId());
  return shownBefore_.contains(object.instanceId());
}

std::string ScriptMonkeyChecks::CheckLog() {
  std::string broke;
  for (const auto& line : log_.Lines()) {
    if (line.level == eng::LogLevel::Error) {
      broke = "an error was logged: " + line.text;
      break;
    }
  }
  // Clearing makes each check judge only the lines logged since the one before.
  log_.Clear();
  return broke;
}

std::string ScriptMonkeyChecks::CheckBalance() {
  if (sawNegative_) return "the wallet announced a negative balance, " + std::to_string(announcedNegative_);
  const char* key = game::Wallet::kMoneyKey;
  if (!eng::Prefs::HasKey(key)) return {};  // a fresh device before anything showed coins
  const int stored = eng::Prefs::GetInt(key, game::Wallet::kStartingMoney);
  if (stored < 0) return "the stored balance is negative, " + std::to_string(stored);
  // After a change at 10.0 the comparison resumes once game time is past 11.25. The far negative
  // start value of lastChange_ counts as rest.
  if (engine_.time().time - lastChange_ <= kRestSeconds) return {};  // a count-up may be running
  return CheckShownBalances(stored);
}

std::string ScriptMonkeyChecks::CheckShownBalances(int stored) {
  const std::string atRest = " at rest (the stored balance is " + std::to_string(stored) + ")";
  game::GameManager* gm = game::GameManager::Of(engine_);
  if (gm && gm->isActiveAndEnabled() && ShownBefore(*gm)) {
    if (gm->currentMoney != stored)
      return "the wardrobe counts with " + std::to_string(gm->currentMoney) + " coins" + atRest;
    eng::Text* label = gm->moneyCount.get();
    if (label && label->isActiveAndEnabled() && ShownBefore(*label) && !Shows(*label, stored))
      return "the coin label " + label->gameObject().Path() + " shows '" + label->text + "'" + atRest;
  }
  for (game::FindDiffMoneyPanel* panel : engine_.FindObjectsOfType<game::FindDiffMoneyPanel>()) {
    eng::Text* label = panel->gameObject().GetComponent<eng::Text>();
    if (label && ShownBefore(*label) && !Shows(*label, stored))
      return "the money panel " + panel->gameObject().Path() + " shows '" + label->text + "'" + atRest;
  }
  return {};
}

std::string ScriptMonkeyChecks::CheckBackKey() const {
  game::BackButtonManager* back = game::BackButtonManager::Of(engine_);
  if (!back) return "there is no back key dispatcher";
  if (!back->action) return "the back key has no action";
  return {};
}

}  // namespace app
