/*
 * Simulates voices without sound and logs the calls made on them. voices_ holds the state that
 * IsPlaying, Time and Sounding read and that Advance moves on; records_ is the log, filled through
 * Note and filtered by Calls. Clearing the log leaves the voices as they are, and an ended voice
 * stays in voices_ until it is stopped.
 */
#include "engine/audio/RecordingAudioDevice.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

// Copies clip name and settings from the voice as it stands, so a call must be noted while its
// voice is in voices_. An unknown id is still recorded, with an empty clip name.
void RecordingAudioDevice::Note(Call call, VoiceId voice, const VoiceSettings* settings) {
  auto it = voices_.find(voice);
  Record r{call, voice, {}, {}};
  if (it != voices_.end()) {
    r.clip = it->second.clip;
    r.settings = it->second.settings;
  }
  if (settings) r.settings = *settings;
  records_.push_back(std::move(r));
}

VoiceId RecordingAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip) return 0;
  const VoiceId id = NewVoiceId();
  voices_[id] = Voice{clip->name(), clip->length(), settings};
  // Comes after the voice is stored, since Note looks it up there.
  Note(Call::Play, id);
  return id;
}

void RecordingAudioDevice::Stop(VoiceId voice) {
  // Comes before the erase, or the record would lose the clip's name.
  Note(Call::Stop, voice);
  voices_.erase(voice);
}

void RecordingAudioDevice::Pause(VoiceId voice) {
  Note(Call::Pause, voice);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void RecordingAudioDevice::Resume(VoiceId voice) {
  Note(Call::Resume, voice);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void RecordingAudioDevice::Update(VoiceId voice, const VoiceSettings& settings) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
  Note(Call::Update, voice, &settings);
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused && !it->second.ended;
}

float RecordingAudioDevice::Time(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() || it->second.ended ? 0.0f : it->second.time;
}

void RecordingAudioDevice::Advance(float seconds) {
  for (auto& [id, v] : voices_) {
    if (v.paused || v.ended) continue;
    v.time += seconds * v.settings.pitch;
    if (v.time < v.length) continue;
    // A looping 2 s clip at 1.5 s with pitch 2, advanced by 1 s, reaches 3.5 s and wraps to 1.5 s.
    // A clip of length 0 has nothing to wrap by and ends even when looping.
    if (v.settings.loop && v.length > 0)
      v.time = std::fmod(v.time, v.length);
    else
      v.ended = true;
  }
}

std::vector<RecordingAudioDevice::Record> RecordingAudioDevice::Calls(Call call) const {
  std::vector<Record> out;
  std::copy_if(records_.begin(), records_.end(), std::back_inserter(out),
               [call](const Record& r) { return r.call == call; });
  return out;
}

int RecordingAudioDevice::Sounding() const {
  return int(std::count_if(voices_.begin(), voices_.end(), [this](auto& e) { return IsPlaying(e.first); }));
}

int RecordingAudioDevice::Sounding(const std::string& clip) const {
  return int(std::count_if(voices_.begin(), voices_.end(),
                           [&](auto& e) { return e.second.clip == clip && IsPlaying(e.first); }));
}

}  // namespace eng
