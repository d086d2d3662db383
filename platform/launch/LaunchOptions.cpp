/*
 * Keeps the ads mode in one process-wide variable, without a lock, and converts modes to and from
 * their option words.
 */
#include "platform/launch/LaunchOptions.hpp"

namespace platform {

namespace {
AdsMode g_adsMode = AdsMode::On;
}  // namespace

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
  // The match is exact: "On" gives no mode.
  if (text == "on") return AdsMode::On;
  if (text == "off") return AdsMode::Off;
  if (text == "unsupported") return AdsMode::Unsupported;
  return std::nullopt;
}

std::string_view ToString(AdsMode mode) {
  switch (mode) {
    case AdsMode::On:
      return "on";
    case AdsMode::Off:
      return "off";
    case AdsMode::Unsupported:
      return "unsupported";
  }
  // Reached only by a value that is none of the enumerators.
  return "on";
}

AdsMode LaunchOptions::adsMode() {
  return g_adsMode;
}

void LaunchOptions::SetAdsMode(AdsMode mode) {
  g_adsMode = mode;
}

}  // namespace platform
