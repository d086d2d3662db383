// NullAudioDevice: plays nothing. The device of headless runs and machines without sound:
// voices get ids but never sound (IsPlaying is false, Time 0).
#pragma once

#include "engine/audio/AudioDevice.hpp"

namespace eng {

class NullAudioDevice final : public AudioDevice {
 public:
  VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings&) override {
    return clip ? NewVoiceId() : 0;
  }
  void Stop(VoiceId) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void Update(VoiceId, const VoiceSettings&) override {}
  bool IsPlaying(VoiceId) const override { return false; }
  float Time(VoiceId) const override { return 0; }
};

}  // namespace eng
