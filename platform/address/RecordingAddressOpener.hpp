// RecordingAddressOpener: the test fake of the address opener; it keeps every address it is given.
#pragma once

#include <string>
#include <vector>

#include "platform/address/AddressOpener.hpp"

namespace platform {

class RecordingAddressOpener : public AddressOpener {
 public:
  bool Open(const std::string& address) override {
    opened.push_back(address);
    return succeed;
  }
  std::vector<std::string> opened;
  bool succeed = true;
};

}  // namespace platform
