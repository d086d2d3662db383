/*
 * Finds the registered audio device, or a shared silent one, and numbers voices.
 */
#include "engine/audio/AudioDevice.hpp"

#include <atomic>

#include "engine/audio/NullAudioDevice.hpp"
#include "engine/core/ServiceRegistry.hpp"

namespace eng {

AudioDevice& AudioDevice::Current() {
  static NullAudioDevice silent;
  AudioDevice* device = Devices().Get<AudioDevice>();
  return device ? *device : silent;
}

VoiceId AudioDevice::NewVoiceId() {
  // Atomic, so concurrent callers get different ids, starting at 1.
  static std::atomic<VoiceId> next{1};
  return next++;
}

}  // namespace eng
