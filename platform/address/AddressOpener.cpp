/*
 * Checks the form of an address and passes it to the opener registered with the device services. A
 * malformed address is logged and refused before any opener is looked up.
 */
#include "platform/address/AddressOpener.hpp"

#include <cctype>

#include "engine/core/Log.hpp"
#include "engine/core/ServiceRegistry.hpp"

namespace platform {

bool AddressOpener::IsOpenableAddress(std::string_view address) {
  const size_t colon = address.find(':');
  // The first colon needs text on both sides: ":x" and "tel:" both fail.
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == address.size()) return false;
  if (!std::isalpha(static_cast<unsigned char>(address[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(address[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  for (const char ch : address) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // The unsigned cast matters: bytes from 0x80 up, as in UTF-8 text, would compare below the
    // space where char is signed.
    if (c <= ' ' || c == 0x7f) return false;
  }
  return true;
}

bool OpenAddress(const std::string& address) {
  if (!AddressOpener::IsOpenableAddress(address)) {
    eng::Log::Warning("Address not opened, not a valid address: " + address);
    return false;
  }
  AddressOpener* opener = eng::Devices().Get<AddressOpener>();
  if (!opener) {
    eng::Log::Warning("Address not opened, no address opener: " + address);
    return false;
  }
  return opener->Open(address);
}

}  // namespace platform
