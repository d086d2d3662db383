// Sound: one named sound of the registry, configured with the scene.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/FieldTraits.hpp"

namespace game {

struct Sound {
  std::shared_ptr<eng::AudioClip> clip;
  std::string name;  // matched exactly, case-sensitive
  float volume = 1.0f;
  float pitch = 1.0f;
  eng::Ref<eng::AudioSource> source;  // made by the registry, not configured
  bool loop = false;
  float stereo = 0.0f;  // pan: -1 left .. 1 right

  static void Describe(eng::RecordBuilder<Sound>& r) {
    r.Field("clip", &Sound::clip);
    r.Field("name", &Sound::name);
    r.Field("volume", &Sound::volume);
    r.Field("pitch", &Sound::pitch);
    r.Field("loop", &Sound::loop);
    r.Field("stereo", &Sound::stereo);
  }
};

}  // namespace game
