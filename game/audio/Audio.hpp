// Audio: the registry of named sounds for the whole run. Each sound gets its own audio
// source once, on the registry's object, so a sound never overlaps itself and what plays
// goes on across scene loads. It starts "Theme" when its scene starts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSingleton.hpp"
#include "game/audio/Sound.hpp"

namespace game {

class Audio : public eng::Component, public eng::SceneSingleton<Audio> {
 public:
  std::vector<Sound> sounds;  // search order
  bool addCheck = true;

  // The first sound with that name, or none (with the warning "NET TAKOGO AUDIO BLIN").
  Sound* Search(const std::string& name);
  // Plays the named sound from its start; a sound already playing starts over.
  void Play(const std::string& name);
  void Pause(const std::string& name);

  static void Describe(eng::TypeBuilder<Audio>& t);

 protected:
  void Awake() override;
  void Start() override;
};

// Plays a named sound through the engine's registry, if there is one.
void PlaySound(eng::Engine& engine, const std::string& name);

}  // namespace game
