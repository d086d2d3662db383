// AudioSource: a component that plays one clip on the program's audio device (AudioDevice).
// It has one voice at a time: Play while it plays starts the clip over, never a second copy.
//
// Scene fields: "clip" (resource path, such as "sounds/click"), "volume" (0..1, default 1),
// "pitch" (default 1), "loop" (default false), "panStereo" (-1 left .. 1 right, default 0),
// "mute" (default false), "playOnAwake" (default true).
// Operations for buttons: "Play", "Stop", "Pause", "UnPause".
//
// The fields may be changed at any time; volume, pan and mute reach a playing voice at the
// source's next Update (within the frame) or at once through Apply(); pitch and loop apply
// from the next Play. Hooks:
//   OnEnable   plays the clip if playOnAwake (each time the object is shown).
//   Update     passes changed fields to the playing voice.
//   OnDisable  stops the voice (a hidden or destroyed source is silent).
#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Component.hpp"

namespace eng {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  float panStereo = 0.0f;
  bool mute = false;
  bool playOnAwake = true;

  // Plays the clip from its start, stopping the voice it may have. Nothing without a clip;
  // refused with a warning while the source is not active and enabled.
  void Play();
  void Stop();
  // Pause keeps the place in the clip; UnPause goes on from there.
  void Pause();
  void UnPause();
  // Sends volume, pan and mute to the playing voice now.
  void Apply();

  // True while its voice sounds (false while paused and after a clip without loop ends).
  bool isPlaying() const;
  // Seconds into the clip of the current voice (0 when none).
  float time() const;

  static void Describe(TypeBuilder<AudioSource>& t);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  VoiceSettings Settings() const;

  VoiceId voice_ = 0;
  VoiceSettings sent_;
};

}  // namespace eng
