// AddressOpener: opens an address (a web page, a store deep link) in the app that handles it.
// Reached through eng::Devices().Get<AddressOpener>(); app::Services sets the desktop opener, tests a
// RecordingAddressOpener. Only addresses of the form scheme ":" rest, without spaces or control
// characters, are opened, so an address can never be taken for an option of the helper program.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  // Hands `address` to the platform. False when it was refused or could not be handed over (the
  // opener logs why); whether an app then shows it is up to the platform.
  virtual bool Open(const std::string& address) = 0;

  // A scheme (a letter, then letters, digits, '+', '-', '.'), ':', and no spaces or control
  // characters anywhere.
  static bool IsOpenableAddress(std::string_view address);
};

// Opens `address` through the current opener; logs and returns false when none is set or the
// address is refused.
bool OpenAddress(const std::string& address);

}  // namespace platform
