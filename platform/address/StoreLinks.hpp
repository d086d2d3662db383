// Store links: the store app's deep link for an app ("market://details?id=" + bundle identifier),
// the store's web page for the same app, and this app's own pages, all from the build settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kStoreLinkPrefix = "market://details?id=";

// Letters, digits, '_' and '.', not empty: the characters of a bundle identifier.
bool IsBundleId(std::string_view id);
// "market://details?id=" + id.
std::string StoreLink(std::string_view bundleId);
// The store's web page for a store link (the same id in the page's id parameter), or nullopt for
// any other address.
std::optional<std::string> StoreWebPageFor(std::string_view storeLink);
// This app's store link, its store web page (the share text's address) and its privacy page.
std::string OwnStoreLink();
std::string OwnStoreWebPage();
std::string PrivacyPage();

}  // namespace platform
