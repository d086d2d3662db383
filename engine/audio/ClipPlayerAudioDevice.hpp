// ClipPlayerAudioDevice: an audio device over a ClipPlayer (Web Audio's shape: clips kept by the
// output, one source per voice, played from an offset). The voices' bookkeeping lives here, on
// the player's clock:
// - Play hands the clip's samples to the player the first time the clip is played (once per
//   clip, whatever the pitch: the player changes the speed itself) and starts a source; the
//   samples are forgotten once nobody holds the clip and no voice plays it.
// - Pause stops the voice's source and keeps its place; Resume starts a new one from there.
// - Update: volume, pan and mute reach the playing source at once (StereoGains); loop and pitch
//   stay as the voice started, until its next Play.
// - IsPlaying and Time come from the voice's timeline (VoiceTimeline); voices that have ended
//   are let go at the next Play.
// - Restart starts every sounding voice again where its time says: for an output that could not
//   sound when the voices were started (a browser's sound before the player's first tap).
// All calls on one thread.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/ClipPlayer.hpp"
#include "engine/audio/VoiceTimeline.hpp"

namespace eng {

class ClipPlayerAudioDevice : public AudioDevice {
 public:
  explicit ClipPlayerAudioDevice(std::unique_ptr<ClipPlayer> player);
  // Stops every voice and forgets every clip on the player.
  ~ClipPlayerAudioDevice() override;
  ClipPlayerAudioDevice(const ClipPlayerAudioDevice&) = delete;
  ClipPlayerAudioDevice& operator=(const ClipPlayerAudioDevice&) = delete;

  VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Update(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override;
  float Time(VoiceId voice) const override;

  void Restart();

 private:
  struct Clip {
    std::weak_ptr<AudioClip> clip;
    const AudioClip* key = nullptr;
    int number = 0;
  };
  struct Voice {
    std::shared_ptr<AudioClip> clip;  // kept while the voice lives: it may start again
    int number = 0;
    VoiceSettings settings;
    VoiceTimeline timeline;
  };
  // The player's number for the clip, handing its samples over the first time; 0 if refused.
  int ClipNumber(const std::shared_ptr<AudioClip>& clip);
  // Lets go of the voices that have ended, then of the clips nobody holds.
  void LetGo();
  ClipPlayer::Source SourceAt(const Voice& v, double now) const;
  // A voice that has not ended, or nullptr.
  const Voice* Find(VoiceId voice) const;
  Voice* Find(VoiceId voice);

  std::unique_ptr<ClipPlayer> player_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<Clip> clips_;
  int nextClip_ = 1;
};

}  // namespace eng
