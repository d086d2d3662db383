/*
 * Gives each configured sound an audio source on the registry's own object, then plays and pauses
 * sounds by name. Awake has to fill in a sound's source before Play or Pause can act on it; an
 * unknown name or a sound with no source is passed over.
 */
#include "game/audio/Audio.hpp"

#include "engine/core/FieldTraits.hpp"

#include "engine/core/Log.hpp"
#include "game/kit/Singleton.hpp"

namespace game {

void Audio::Describe(eng::TypeBuilder<Audio>& t) {
  t.Field("sounds", &Audio::sounds);
  t.Operation("Play", &Audio::Play);
  t.Operation("Pause", &Audio::Pause);
}

void Audio::Awake() {
  // A copy that does not win the claim leaves here, before it adds any sources.
  if (!ClaimSingleton(this)) return;
  if (addCheck) {
    for (Sound& s : sounds) {
      auto* source = gameObject().AddComponent<eng::AudioSource>();
      source->playOnAwake = false;
      source->clip = s.clip;
      source->volume = s.volume;
      source->pitch = s.pitch;
      source->loop = s.loop;
      source->panStereo = s.stereo;
      s.source = source;
    }
  }
  addCheck = false;
}

void Audio::Start() {
  Play("Theme");
}

Sound* Audio::Search(const std::string& name) {
  // The result points into the vector, so it is good only until `sounds` is resized.
  for (Sound& s : sounds)
    if (s.name == name) return &s;
  eng::Log::Warning("NET TAKOGO AUDIO BLIN");
  return nullptr;
}

void Audio::Play(const std::string& name) {
  if (Sound* s = Search(name); s && s->source) s->source->Play();
}

void Audio::Pause(const std::string& name) {
  if (Sound* s = Search(name); s && s->source) s->source->Pause();
}

void PlaySound(eng::Engine& engine, const std::string& name) {
  if (Audio* a = Audio::Of(engine)) a->Play(name);
}

}  // namespace game
