// The web page a browser tab shows for an address: a web address (http or https, in any case) is
// its own page; a store link ("market://details?id=...") is the store's web page for the same app,
// since a browser has no store app to hand it to. Any other scheme has no page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The page to open in a tab for `address`, or nullopt when it is not an openable address (see
// AddressOpener::IsOpenableAddress) or has no web page.
std::optional<std::string> PageAddressFor(std::string_view address);

}  // namespace platform
