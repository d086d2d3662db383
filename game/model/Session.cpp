/*
 * Looks the chosen name up in the catalogue, turning a negative result into 0.
 */
#include "game/model/Session.hpp"

#include "game/model/Catalogue.hpp"

namespace game {

int Session::GirlIndex(const Catalogue& catalogue) const {
  const int i = catalogue.GirlIndex(girlName);
  return i < 0 ? 0 : i;
}

}  // namespace game
