/*
 * Keeps voices as bookkeeping with timestamps while there is no device, then forwards to the real
 * one. Before Attach, Play fills waiting_ and the other calls edit or read its entries. Attach
 * replays the unfinished ones, notes each old id with its new one in real_ and empties waiting_;
 * later calls translate ids through Real.
 */
#include "engine/audio/DeferredAudioDevice.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

// A paused voice is measured up to pausedAt, so its time stands still. Started at 0 s, paused from
// 2 s to 5 s and read at 6 s with pitch 2: (6 - 0 - 3) * 2 = 6 s into the clip.
float DeferredAudioDevice::Waiting::Elapsed() const {
  const Clock::time_point now = paused ? pausedAt : Clock::now();
  return std::chrono::duration<float>(now - started - pausedFor).count() * settings.pitch;
}

void DeferredAudioDevice::Attach(std::shared_ptr<AudioDevice> device) {
  if (device_ || !device) return;
  device_ = std::move(device);
  for (auto& [id, v] : waiting_) {
    if (v.Ended()) continue;  // a one-shot sound that is over is not heard late
    const VoiceId real = device_->Play(v.clip, v.settings);
    // Left out of real_: Real then hands the id on unchanged, and since ids are unique in the
    // program it names no other voice.
    if (real == 0) continue;
    if (v.paused) device_->Pause(real);
    real_[id] = real;
  }
  waiting_.clear();
}

VoiceId DeferredAudioDevice::Real(VoiceId voice) const {
  const auto it = real_.find(voice);
  return it != real_.end() ? it->second : voice;
}

VoiceId DeferredAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
  if (device_) return device_->Play(clip, settings);
  if (!clip || clip->frames() == 0) return 0;
  Waiting v;
  v.clip = clip;
  v.settings = settings;
  // Elapsed multiplies by the pitch, so with zero or less a one-shot would never reach its end.
  if (v.settings.pitch <= 0) v.settings.pitch = 1;
  v.started = Clock::now();
  const VoiceId id = NewVoiceId();
  waiting_[id] = std::move(v);
  return id;
}

void DeferredAudioDevice::Stop(VoiceId voice) {
  if (!device_) {
    waiting_.erase(voice);
    return;
  }
  device_->Stop(Real(voice));
  real_.erase(voice);
}

void DeferredAudioDevice::Pause(VoiceId voice) {
  if (device_) return device_->Pause(Real(voice));
  const auto it = waiting_.find(voice);
  if (it == waiting_.end() || it->second.paused) return;
  it->second.paused = true;
  it->second.pausedAt = Clock::now();
}

void DeferredAudioDevice::Resume(VoiceId voice) {
  if (device_) return device_->Resume(Real(voice));
  const auto it = waiting_.find(voice);
  if (it == waiting_.end() || !it->second.paused) return;
  it->second.paused = false;
  // Added only on resuming; during the pause itself Elapsed relies on pausedAt.
  it->second.pausedFor += Clock::now() - it->second.pausedAt;
}

void DeferredAudioDevice::Update(VoiceId voice, const VoiceSettings& settings) {
  if (device_) return device_->Update(Real(voice), settings);
  const auto it = waiting_.find(voice);
  if (it == waiting_.end()) return;
  // Loop and pitch stay as the voice started, as on a device.
  it->second.settings.volume = settings.volume;
  it->second.settings.pan = settings.pan;
  it->second.settings.mute = settings.mute;
}

bool DeferredAudioDevice::IsPlaying(VoiceId voice) const {
  if (device_) return device_->IsPlaying(Real(voice));
  const auto it = waiting_.find(voice);
  return it != waiting_.end() && !it->second.paused && !it->second.Ended();
}

float DeferredAudioDevice::Time(VoiceId voice) const {
  if (device_) return device_->Time(Real(voice));
  const auto it = waiting_.find(voice);
  if (it == waiting_.end() || it->second.Ended()) return 0;
  const float t = it->second.Elapsed();
  const float length = it->second.clip->length();
  // A loop wraps: 7 s into a 3 s clip reads as 1 s.
  if (it->second.settings.loop && length > 0) return std::fmod(t, length);
  return std::min(t, length);
}

}  // namespace eng
