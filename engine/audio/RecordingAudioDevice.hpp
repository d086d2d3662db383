// RecordingAudioDevice: a fake device for tests. It writes down every call, with the clip's
// name and the voice's settings, and keeps each voice's state so that IsPlaying and Time
// answer as a real device would. Its clock moves only by Advance.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.hpp"

namespace eng {

class RecordingAudioDevice final : public AudioDevice {
 public:
  enum class Call { Play, Stop, Pause, Resume, Update };
  struct Record {
    Call call;
    VoiceId voice;
    std::string clip;        // the voice's clip name
    VoiceSettings settings;  // for Play and Update; the voice's settings otherwise
  };

  VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Update(VoiceId voice, const VoiceSettings& settings) override;
  bool IsPlaying(VoiceId voice) const override;
  float Time(VoiceId voice) const override;

  // Moves the clock: playing voices advance (by seconds × pitch) and end past their clip,
  // unless they loop.
  void Advance(float seconds);

  const std::vector<Record>& records() const { return records_; }
  // The records of one kind of call, in order.
  std::vector<Record> Calls(Call call) const;
  // Voices sounding now (playing and not paused), and those of one clip.
  int Sounding() const;
  int Sounding(const std::string& clip) const;
  void Clear() { records_.clear(); }

 private:
  struct Voice {
    std::string clip;
    float length = 0;
    VoiceSettings settings;
    float time = 0;
    bool paused = false;
    bool ended = false;
  };
  void Note(Call call, VoiceId voice, const VoiceSettings* settings = nullptr);

  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<Record> records_;
};

}  // namespace eng
