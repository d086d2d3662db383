// AudioDevice: where sounds are played. One device serves the whole program, the one installed in
// eng::Devices() (the app installs it; a test, with testing_support::ScopedService); until one is
// installed, sounds go to a silent null device, so headless runs need none.
//
// A voice is one playing of a clip. Voice ids are unique in the whole program (also across
// devices), so an id kept from an older device never names a voice of a newer one.
// Unknown or finished voices are ignored by every call.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.hpp"

namespace eng {

using VoiceId = uint64_t;  // 0 = none

struct VoiceSettings {
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed: 2 = an octave up and twice as fast
  float pan = 0.0f;     // -1 full left .. 1 full right
  bool loop = false;
  bool mute = false;  // silent, but keeps playing (and its time goes on)
  friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts `clip` from its beginning; returns the new voice (0 if it cannot play).
  virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  // Volume, pan and mute change a playing voice at once; loop and pitch apply from its next Play.
  virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
  // True while the voice sounds: started, not paused, not stopped, not past its end.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip (counted in the clip's own time, so pitch 2 moves twice as fast).
  virtual float Time(VoiceId voice) const = 0;

  // The installed device, or the silent null device while none is.
  static AudioDevice& Current();

 protected:
  static VoiceId NewVoiceId();
};

// The device a program with sound uses, from the backend it is built with: SDL_mixer on the
// desktop (SdlMixerAudioDevice.cpp), Web Audio in the browser (engine/web/WebAudioDevice.cpp).
// Where none can be opened (headless machines, no sound card, a browser without Web Audio): one
// log line and the null device.
std::shared_ptr<AudioDevice> OpenAudioDeviceOrNull();

}  // namespace eng
