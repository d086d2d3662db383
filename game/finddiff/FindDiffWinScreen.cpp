/*
 * Each time the win screen is enabled, this stops the countdown reached through the manager and
 * its lives, then pays the reward by exactly one of two routes.
 */
#include "game/finddiff/FindDiffWinScreen.hpp"

#include <string>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/Health.hpp"
#include "game/finddiff/Timer.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

void FindDiffWinScreen::Describe(eng::TypeBuilder<FindDiffWinScreen>& t) {
  t.Field("manager", &FindDiffWinScreen::manager);
  t.Field("winCoins", &FindDiffWinScreen::winCoins);
}

void FindDiffWinScreen::OnEnable() {
  FindDiffManager* m = manager.get();
  if (m && m->hp && m->hp->timer) m->hp->timer->SetEnabled(false);
  // A reward of zero or less pays and logs nothing, but the countdown has been stopped by then.
  if (winCoins <= 0) return;
  eng::Log::Info("FindDiff: puzzle won, " + std::to_string(winCoins) + " coins");
  if (GameManager* gm = GameManager::Of(engine())) {
    gm->AddMoney(winCoins);
  } else {
    Model(*this).wallet.Credit(winCoins);
  }
}

}  // namespace game
