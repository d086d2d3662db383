/*
 * Copies the wallet's balance into the label at enable time only; later changes wait for the next
 * enable.
 */
#include "game/finddiff/FindDiffMoneyPanel.hpp"

#include <string>

#include "engine/ui/Text.hpp"
#include "game/model/GameModel.hpp"

namespace game {

void FindDiffMoneyPanel::OnEnable() {
  if (eng::Text* label = gameObject().GetComponent<eng::Text>())
    label->text = std::to_string(Model(*this).wallet.Balance());
}

}  // namespace game
