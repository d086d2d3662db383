// DesktopAddressOpener: opens addresses with xdg-open, started from an argument vector (never a
// shell). A store deep link ("market://...") opens in the store app when the desktop has a
// handler for the scheme (asked with `xdg-mime query default x-scheme-handler/market`); when it
// has none, the store's web page for the same app opens instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/address/AddressOpener.hpp"

namespace platform {

class DesktopAddressOpener : public AddressOpener {
 public:
  // How a helper is started and how the desktop is asked for a scheme's handler; replaceable so
  // tests can check the argument vectors without starting anything.
  using Starter = std::function<bool(const std::vector<std::string>& argv, std::string* error)>;
  using HandlerQuery = std::function<bool(const std::string& scheme)>;

  DesktopAddressOpener();
  DesktopAddressOpener(Starter start, HandlerQuery hasHandler);

  bool Open(const std::string& address) override;

  // The address xdg-open gets for `address`: the web page for a store link without a handler.
  std::string Resolve(const std::string& address) const;

 private:
  Starter start_;
  HandlerQuery hasHandler_;
};

}  // namespace platform
