// SdlMixerAudioDevice: plays voices through SDL2_mixer, one mixer channel per voice.
//
// - Volume and mute: the channel's volume (mute = 0, the voice keeps running).
// - Pan: the channel's panning effect (the far side is turned down, the near one stays full).
// - Loop: the chunk is played with endless repeats.
// - Pitch: SDL_mixer cannot change a channel's speed, so a clip played at pitch p is
//   resampled once, as if recorded at p times its rate, into a chunk of the device's format;
//   chunks are kept per clip and pitch while the clip lives. Pitch changes take effect at the
//   next Play of a voice.
// - Time: from SDL's clock since the voice started (pauses excluded), times the pitch.
// All calls on the main thread.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/VoiceTimeline.hpp"

struct Mix_Chunk;

namespace eng {

class SdlMixerAudioDevice final : public AudioDevice {
 public:
  // Opens SDL's audio and the mixer. Without a sound device: nullptr and SDL's reason in `why`.
  static std::shared_ptr<SdlMixerAudioDevice> Open(std::string* why = nullptr);
  ~SdlMixerAudioDevice() override;

  VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Update(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override;
  float Time(VoiceId voice) const override;

 private:
  struct Chunk;
  struct Voice {
    int channel = -1;
    std::shared_ptr<Chunk> chunk;
    VoiceSettings settings;
    VoiceTimeline timeline;  // on SDL's clock
  };
  // Seconds on SDL's clock.
  static double Now();
  SdlMixerAudioDevice(int rate, uint16_t format, int channels);
  std::shared_ptr<Chunk> ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);
  int FreeChannel();
  bool Owns(VoiceId voice, const Voice& v) const;
  void ApplyMix(const Voice& v) const;
  const Voice* Find(VoiceId voice) const;
  Voice* Find(VoiceId voice);

  int rate_;
  uint16_t format_;
  int outChannels_;
  std::vector<VoiceId> channelOwner_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<std::shared_ptr<Chunk>> chunks_;
};

}  // namespace eng
