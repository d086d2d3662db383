/*
 * Until a device is attached, keeps each started voice in waiting_ with a timeline on the steady
 * clock, and answers from that. Attach starts the voices that have not ended on the real device
 * and records in real_ which id each got there. From then on calls are forwarded, with the id of
 * an existing voice translated by Real, and waiting_ stays empty.
 */
#include "engine/audio/DeferredAudioDevice.hpp"

#include <chrono>

namespace eng {

double DeferredAudioDevice::Now() {
  // The steady clock does not jump when the system time is changed.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void DeferredAudioDevice::Attach(std::shared_ptr<AudioDevice> device) {
  if (device_ || !device) return;
  device_ = std::move(device);
  const double now = Now();
  for (auto& [id, v] : waiting_) {
    if (v.timeline.Ended(now)) continue;  // a one-shot sound that is over is not heard late
    // Only a started voice can be paused, so a paused one is played first and paused right after.
    const VoiceId real = device_->Play(v.clip, v.settings);
    // A refused voice gets no entry, so later calls on it reach the device under an id it does not
    // know and are ignored.
    if (real == 0) continue;
    if (v.timeline.paused()) device_->Pause(real);
    real_[id] = real;
  }
  waiting_.clear();
}

VoiceId DeferredAudioDevice::Real(VoiceId voice) const {
  const auto it = real_.find(voice);
  // Passing an unmapped id on cannot hit another voice, since ids are unique across devices.
  return it != real_.end() ? it->second : voice;
}

VoiceId DeferredAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
  if (device_) return device_->Play(clip, settings);
  if (!clip || clip->frames() == 0) return 0;
  Waiting v;
  v.clip = clip;
  v.settings = settings;
  // Done before the timeline is built, so the voice's time runs at the pitch it will be played
  // with.
  if (v.settings.pitch <= 0) v.settings.pitch = 1;
  v.timeline = VoiceTimeline(Now(), clip->length(), v.settings.pitch, v.settings.loop);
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
  if (it != waiting_.end()) it->second.timeline.Pause(Now());
}

void DeferredAudioDevice::Resume(VoiceId voice) {
  if (device_) return device_->Resume(Real(voice));
  const auto it = waiting_.find(voice);
  if (it != waiting_.end()) it->second.timeline.Resume(Now());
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
  return it != waiting_.end() && !it->second.timeline.paused() && !it->second.timeline.Ended(Now());
}

float DeferredAudioDevice::Time(VoiceId voice) const {
  if (device_) return device_->Time(Real(voice));
  const auto it = waiting_.find(voice);
  return it != waiting_.end() ? float(it->second.timeline.Position(Now())) : 0.0f;
}

}  // namespace eng
