/*
 * Builds store links, turns them back into store web pages, and hands out this app's own addresses
 * from the build settings.
 */
#include "platform/address/StoreLinks.hpp"

#include <cctype>

#include "BuildSettings.hpp"

namespace platform {

bool IsBundleId(std::string_view id) {
  if (id.empty()) return false;
  for (const char ch : id) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (!std::isalnum(c) && c != '_' && c != '.') return false;
  }
  return true;
}

// Does not check the id; a link made with other characters gets nullopt from StoreWebPageFor.
std::string StoreLink(std::string_view bundleId) {
  return std::string(kStoreLinkPrefix) + std::string(bundleId);
}

std::optional<std::string> StoreWebPageFor(std::string_view storeLink) {
  if (!storeLink.starts_with(kStoreLinkPrefix)) return std::nullopt;
  const std::string_view id = storeLink.substr(kStoreLinkPrefix.size());
  if (!IsBundleId(id)) return std::nullopt;
  return std::string(build_settings::kStoreDetailsUrl) + "?id=" + std::string(id);
}

std::string OwnStoreLink() {
  return StoreLink(build_settings::kBundleId);
}

std::string OwnStoreWebPage() {
  return build_settings::kStorePageUrl;
}

std::string PrivacyPage() {
  return build_settings::kPrivacyUrl;
}

}  // namespace platform
