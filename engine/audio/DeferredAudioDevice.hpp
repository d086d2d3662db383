// DeferredAudioDevice: stands in for the sound device until it is open. Opening the sound
// device can take a while (a sound server to reach), so a program may start with this one, let
// its first scene start its sounds here, and hand over the real device once the first frame is
// on screen (Attach): the voices still sounding then start on it from the beginning of their
// clip, with their settings as they stand (paused ones paused), and from then on every call goes
// through to it. The ids this device gave keep naming the same voices.
// Before Attach, IsPlaying and Time answer from the time since Play (pauses excluded, times the
// pitch), as a device would.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/VoiceTimeline.hpp"

namespace eng {

class DeferredAudioDevice final : public AudioDevice {
 public:
  // The device every call goes to from now on (once; nullptr is ignored).
  void Attach(std::shared_ptr<AudioDevice> device);
  bool attached() const { return device_ != nullptr; }

  VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Update(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override;
  float Time(VoiceId voice) const override;

 private:
  struct Waiting {
    std::shared_ptr<AudioClip> clip;
    VoiceSettings settings;
    VoiceTimeline timeline;
  };
  // Seconds on the steady clock.
  static double Now();
  // The attached device's id for one of ours (ids it gave itself pass through unchanged).
  VoiceId Real(VoiceId voice) const;

  std::shared_ptr<AudioDevice> device_;
  std::unordered_map<VoiceId, Waiting> waiting_;  // before Attach
  std::unordered_map<VoiceId, VoiceId> real_;     // after: our ids of voices started before
};

}  // namespace eng
