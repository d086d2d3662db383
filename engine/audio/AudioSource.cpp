/*
 * Drives a single voice on the current audio device from the component's fields. Play keeps the
 * new id in voice_ and the settings it sent in sent_; Update then runs Apply, which compares the
 * fields with sent_ and forwards a difference. The other calls hand voice_ to the device, or do
 * nothing while it is 0.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace eng {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip);
  t.Field("volume", &AudioSource::volume);
  t.Field("pitch", &AudioSource::pitch);
  t.Field("loop", &AudioSource::loop);
  t.Field("panStereo", &AudioSource::panStereo);
  t.Field("mute", &AudioSource::mute);
  t.Field("playOnAwake", &AudioSource::playOnAwake);
  t.Operation("Play", &AudioSource::Play);
  t.Operation("Stop", &AudioSource::Stop);
  t.Operation("Pause", &AudioSource::Pause);
  t.Operation("UnPause", &AudioSource::UnPause);
}

VoiceSettings AudioSource::Settings() const {
  return VoiceSettings{volume, pitch, panStereo, loop, mute};
}

void AudioSource::Play() {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource: cannot play " + clip->name() + " on hidden " + gameObject().Path());
    return;
  }
  AudioDevice& device = AudioDevice::Current();
  // The old voice goes first, or it would sound on with no id left to stop it.
  if (voice_) device.Stop(voice_);
  // Remembered so that the next Apply finds no difference and sends nothing.
  sent_ = Settings();
  voice_ = device.Play(clip, sent_);
}

void AudioSource::Stop() {
  if (voice_) AudioDevice::Current().Stop(voice_);
  voice_ = 0;
}

void AudioSource::Pause() {
  if (voice_) AudioDevice::Current().Pause(voice_);
}

void AudioSource::UnPause() {
  if (voice_) AudioDevice::Current().Resume(voice_);
}

void AudioSource::Apply() {
  const VoiceSettings now = Settings();
  // The comparison covers pitch and loop as well, so changing either also sends an Update.
  if (!voice_ || now == sent_) return;
  sent_ = now;
  AudioDevice::Current().Update(voice_, now);
}

bool AudioSource::isPlaying() const {
  return voice_ && AudioDevice::Current().IsPlaying(voice_);
}

float AudioSource::time() const {
  return voice_ ? AudioDevice::Current().Time(voice_) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  Apply();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace eng
