/*
 * Hands each tap straight to the platform's address opener with this app's store link.
 */
#include "game/menu/RateUs.hpp"

#include "platform/address/AddressOpener.hpp"
#include "platform/address/StoreLinks.hpp"

namespace game {

void RateUs::OnPointerClick(eng::PointerEventData&) {
  platform::OpenAddress(platform::OwnStoreLink());
}

}  // namespace game
