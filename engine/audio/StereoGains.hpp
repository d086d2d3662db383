// StereoGains: how loud a voice is on each side. A pan turns the far side down and leaves the
// near one full (pan 0.5: the left at half, the right at full), as SDL_mixer's panning does; the
// volume (0 when muted) scales both.
#pragma once

#include "engine/audio/AudioDevice.hpp"

namespace eng {

struct StereoGains {
  float left = 1;
  float right = 1;
  friend bool operator==(const StereoGains&, const StereoGains&) = default;

  // The sides of a pan alone (-1 full left .. 1 full right, clamped).
  static StereoGains OfPan(float pan);
  // Pan and volume together: what each side of a voice plays at.
  static StereoGains Of(const VoiceSettings& settings);
};

// The volume a voice plays at: its volume clamped to 0..1, or 0 when muted.
float AudibleVolume(const VoiceSettings& settings);

}  // namespace eng
