// WebAddressOpener: the browser build's opener. A web page opens in a new tab, with no link back
// to the game's page (window.open with "noopener"); a store link opens the store's web page, as
// the browser has no store app; any other scheme is refused with a log line (PageAddressFor). The
// game calls Open from a tap, so the browser lets the page open the tab.
#pragma once

#include "platform/address/AddressOpener.hpp"

namespace platform {

class WebAddressOpener : public AddressOpener {
 public:
  bool Open(const std::string& address) override;
};

}  // namespace platform
