/*
 * Maps an address to the page a browser can show: web addresses pass through unchanged, and the
 * rest go to the store link lookup.
 */
#include "platform/address/PageAddress.hpp"

#include <cctype>

#include "platform/address/AddressOpener.hpp"
#include "platform/address/StoreLinks.hpp"

namespace platform {
namespace {

bool HasScheme(std::string_view address, std::string_view scheme) {
  // The colon must follow directly, so "https:" does not match "http".
  if (address.size() <= scheme.size() || address[scheme.size()] != ':') return false;
  // Only the address is lowered; `scheme` must already be lower case.
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
  return true;
}

}  // namespace

std::optional<std::string> PageAddressFor(std::string_view address) {
  if (!AddressOpener::IsOpenableAddress(address)) return std::nullopt;
  if (HasScheme(address, "http") || HasScheme(address, "https")) return std::string(address);
  return StoreWebPageFor(address);
}

}  // namespace platform
