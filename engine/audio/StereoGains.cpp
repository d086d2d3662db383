/*
 * Works out the left and right gains of a voice from its pan, volume and mute setting.
 */
#include "engine/audio/StereoGains.hpp"

#include <algorithm>

namespace eng {

StereoGains StereoGains::OfPan(float pan) {
  pan = std::clamp(pan, -1.0f, 1.0f);
  // Pan -0.25 gives left 1 and right 0.75.
  return {pan > 0 ? 1 - pan : 1.0f, pan < 0 ? 1 + pan : 1.0f};
}

StereoGains StereoGains::Of(const VoiceSettings& settings) {
  const float volume = AudibleVolume(settings);
  const StereoGains sides = OfPan(settings.pan);
  return {sides.left * volume, sides.right * volume};
}

float AudibleVolume(const VoiceSettings& settings) {
  return settings.mute ? 0.0f : std::clamp(settings.volume, 0.0f, 1.0f);
}

}  // namespace eng
