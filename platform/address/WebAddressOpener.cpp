/*
 * Opens an address in a browser tab by checking it, mapping it to a web page and handing that page
 * to a JavaScript function. A failure at any step is logged and returns false.
 */
#include "platform/address/WebAddressOpener.hpp"

#include "engine/core/Log.hpp"
#include "platform/address/PageAddress.hpp"

// web/lib/platform.js: opens `address` in a new tab; 0 when the page could not.
extern "C" int wt_platform_open_tab(const char* address);

namespace platform {

bool WebAddressOpener::Open(const std::string& address) {
  if (!IsOpenableAddress(address)) {
    eng::Log::Warning("Address not opened, not a valid address: " + address);
    return false;
  }
  const std::optional<std::string> page = PageAddressFor(address);
  if (!page) {
    eng::Log::Warning("Address not opened, the browser opens only web pages: " + address);
    return false;
  }
  // Web addresses come back unchanged, so a difference means a store link was replaced.
  if (*page != address) eng::Log::Info("No app for " + address + ", opening " + *page);
  if (!wt_platform_open_tab(page->c_str())) {
    eng::Log::Warning("Could not open " + *page + ": the page cannot open a tab");
    return false;
  }
  return true;
}

}  // namespace platform
