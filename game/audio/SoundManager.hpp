// SoundManager: plays loose clips after a delay through copies of an audio-source template
// and holds a separate music source. Offered to buttons of the scenes. Lives for the whole
// run once created; a later copy removes itself.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSingleton.hpp"

namespace game {

class SoundManager : public eng::Component, public eng::SceneSingleton<SoundManager> {
 public:
  eng::Ref<eng::AudioSource> templateSource;  // scene field "template"
  eng::Ref<eng::AudioSource> music;
  std::shared_ptr<eng::AudioClip> buttonClick;

  // Plays `c` after `delay` seconds on a new copy of the template (0 s: next frame at the
  // earliest). A copy without loop goes once the clip has played; a looping one stays.
  void PlaySound(std::shared_ptr<eng::AudioClip> c, float delay, bool loop);
  void PlayButtonClick();
  // Copies already playing keep the mute state they were made with.
  void Mute();
  void Unmute();

  static void Describe(eng::TypeBuilder<SoundManager>& t);

 protected:
  void Awake() override;

 private:
  eng::Routine Play(std::shared_ptr<eng::AudioClip> c, float delay, bool loop);
};

}  // namespace game
