/*
 * Each clip gets its own coroutine, which waits out the delay, copies the template's object and
 * plays the clip on the copy. Muting sets the flag on the template as well as the music source, so
 * that copies made later start out muted.
 */
#include "game/audio/SoundManager.hpp"

#include "engine/core/FieldTraits.hpp"

#include "game/kit/Singleton.hpp"

namespace game {

void SoundManager::Describe(eng::TypeBuilder<SoundManager>& t) {
  t.Field("template", &SoundManager::templateSource);
  t.Field("music", &SoundManager::music);
  t.Field("buttonClick", &SoundManager::buttonClick);
  t.Operation("PlayButtonClick", &SoundManager::PlayButtonClick);
  t.Operation("Mute", &SoundManager::Mute);
  t.Operation("Unmute", &SoundManager::Unmute);
}

void SoundManager::Awake() {
  ClaimSingleton(this);
}

void SoundManager::PlaySound(std::shared_ptr<eng::AudioClip> c, float delay, bool loop) {
  StartCoroutine(Play(std::move(c), delay, loop));
}

void SoundManager::PlayButtonClick() {
  PlaySound(buttonClick, 0.0f, false);
}

eng::Routine SoundManager::Play(std::shared_ptr<eng::AudioClip> c, float delay, bool loop) {
  co_await eng::Seconds{delay};
  // Tested after the delay, since the template may have gone during the wait.
  if (!templateSource) co_return;
  eng::GameObject* copy = engine().Instantiate(templateSource->gameObject(), nullptr);
  copy->SetActive(true);
  auto* source = copy->GetComponent<eng::AudioSource>();
  if (!source) co_return;
  source->clip = c;
  source->loop = loop;
  source->Play();
  if (loop || !c) co_return;
  // The copy may be destroyed by other code while the clip plays, so a Ref is kept across the wait
  // and tested before Destroy. With a delay of 2 s and a clip of 3 s, the copy goes about 5 s
  // after the call.
  eng::Ref<eng::GameObject> handle(copy);
  co_await eng::Seconds{c->length()};
  if (handle) eng::Destroy(handle.get());
}

void SoundManager::Mute() {
  if (templateSource) templateSource->mute = true;
  if (music) music->mute = true;
}

void SoundManager::Unmute() {
  if (templateSource) templateSource->mute = false;
  if (music) music->mute = false;
}

}  // namespace game
