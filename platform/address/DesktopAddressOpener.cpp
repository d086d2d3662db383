/*
 * Opens an address by starting xdg-open with it as one argument, first swapping a store link for
 * its web page when no handler exists. Starting and querying go through two stored functions,
 * which the default constructor fills with real process calls.
 */
#include "platform/address/DesktopAddressOpener.hpp"

#include "engine/core/Log.hpp"
#include "platform/address/StoreLinks.hpp"
#include "platform/process/DesktopProcessLauncher.hpp"

namespace platform {
namespace {

bool DesktopHasHandler(const std::string& scheme) {
  auto answer =
      DesktopProcessLauncher::Run({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme}, 3.0);
  // A query that gives no answer counts as no handler, which sends store links to the web page.
  if (!answer) return false;
  return answer->find(".desktop") != std::string::npos;
}

}  // namespace

DesktopAddressOpener::DesktopAddressOpener()
    : DesktopAddressOpener([](const std::vector<std::string>& argv,
                              std::string* error) { return DesktopProcessLauncher::Start(argv, error); },
                           DesktopHasHandler) {}

DesktopAddressOpener::DesktopAddressOpener(Starter start, HandlerQuery hasHandler)
    : start_(std::move(start)), hasHandler_(std::move(hasHandler)) {}

std::string DesktopAddressOpener::Resolve(const std::string& address) const {
  // The handler is asked for only after the address proves to be a store link.
  if (auto web = StoreWebPageFor(address); web && !hasHandler_("market")) return *web;
  return address;
}

bool DesktopAddressOpener::Open(const std::string& address) {
  if (!IsOpenableAddress(address)) {
    eng::Log::Warning("Address not opened, not a valid address: " + address);
    return false;
  }
  const std::string target = Resolve(address);
  if (target != address) eng::Log::Info("No app for " + address + ", opening " + target);
  std::string error;
  if (!start_({"xdg-open", target}, &error)) {
    eng::Log::Warning("Could not open " + target + ": " + error);
    return false;
  }
  // True means that the helper was started, not that a page appeared.
  return true;
}

}  // namespace platform
