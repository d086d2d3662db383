// WebAudioDevice: the browser's sound, through Web Audio (web/lib/audio.js). One at a time: the
// page's sound is one, so a second Open while a device lives is refused.
//
// - Each clip's samples go to the page once, the first time the clip plays, and are kept there
//   as an AudioBuffer until the clip is gone.
// - A voice is an AudioBufferSourceNode: its playbackRate is the pitch, its loop the whole buffer
//   (the music goes round without a gap); a gain per side carries volume, pan and mute
//   (StereoGains, as on the desktop) and changes at once (gliding over a few milliseconds, so
//   that it does not click). A pause stops the node; the resume starts a new one where the voice
//   was (ClipPlayerAudioDevice keeps the voices' places).
// - Browsers let a page sound only after the player's first tap or key: the page makes (or
//   resumes) its AudioContext on the first pointerdown, touchend or keydown. Until then the
//   voices' time runs on the page's clock, silently; once the context runs, the voices still
//   sounding start where their time says (a click that is over by then is not heard late).
// - A hidden page suspends the context (the voices stand still with it) and a shown one resumes it.
// The device's clock is the context's from then on, so Time follows what is heard.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/ClipPlayerAudioDevice.hpp"

namespace eng {

class WebAudioDevice final : public ClipPlayerAudioDevice {
 public:
  // The page's sound; nullptr, with the reason in `why`, if the browser has no Web Audio or
  // another device holds it.
  static std::shared_ptr<WebAudioDevice> Open(std::string* why = nullptr);

 private:
  WebAudioDevice();
  static void OnSoundAllowed(void* device);
};

}  // namespace eng
