// LaunchOptions: choices made when the game was started (the command line on the desktop)
// that services below the game read, such as how the simulated ad network behaves.
// Set once by the app before the first scene loads; read on the main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AdsMode {
  On,           // the simulated network fills and shows ads
  Off,          // the network is supported but has nothing to show (no fill)
  Unsupported,  // the platform reports ads as unsupported
};

// "on", "off", "unsupported" -> the mode; anything else -> none.
std::optional<AdsMode> ParseAdsMode(std::string_view text);
std::string_view ToString(AdsMode mode);

class LaunchOptions {
 public:
  static AdsMode adsMode();
  static void SetAdsMode(AdsMode mode);
};

}  // namespace platform
