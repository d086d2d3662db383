#include "engine/audio/AudioDevice.hpp"

#include <atomic>

#include "engine/audio/NullAudioDevice.hpp"

namespace eng {
namespace {

std::shared_ptr<AudioDevice>& Installed() {
  static std::shared_ptr<AudioDevice> device;
  return device;
}

}  // namespace

void AudioDevice::Install(std::shared_ptr<AudioDevice> device) {
  Installed() = std::move(device);
}

AudioDevice& AudioDevice::Current() {
  static NullAudioDevice silent;
  auto& device = Installed();
  return device ? *device : silent;
}

VoiceId AudioDevice::NewVoiceId() {
  static std::atomic<VoiceId> next{1};
  return next++;
}

}  // namespace eng
