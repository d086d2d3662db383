/*
 * Keeps the program's device in a ServiceSlot, with a silent one built on first need as the
 * fallback, and draws voice ids from one shared counter.
 */
#include "engine/audio/AudioDevice.hpp"

#include <atomic>

#include "engine/audio/NullAudioDevice.hpp"
#include "engine/core/ServiceSlot.hpp"

namespace eng {

void AudioDevice::Install(std::shared_ptr<AudioDevice> device) {
  ServiceSlot<AudioDevice>::Set(std::move(device));
}

AudioDevice& AudioDevice::Current() {
  static NullAudioDevice silent;
  AudioDevice* device = ServiceSlot<AudioDevice>::Get();
  return device ? *device : silent;
}

VoiceId AudioDevice::NewVoiceId() {
  // Starts at 1 because 0 means no voice; atomic, so two threads never draw the same id.
  static std::atomic<VoiceId> next{1};
  return next++;
}

}  // namespace eng
