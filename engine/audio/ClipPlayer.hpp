// ClipPlayer: the sound output under a ClipPlayerAudioDevice, shaped as Web Audio is. It keeps
// clips' samples by number and plays one source per voice from a place in a clip. A source cannot
// be paused: the device stops it, and starts a new one where the voice was when it resumes.
#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/StereoGains.hpp"

namespace eng {

class ClipPlayer {
 public:
  struct Source {
    int clip = 0;       // a number given to Upload
    double offset = 0;  // seconds into the clip (its own time)
    float pitch = 1;    // speed: 2 = twice as fast and an octave up
    bool loop = false;  // the whole clip, over and over without a gap
    StereoGains gains;
  };

  virtual ~ClipPlayer() = default;

  // Seconds on the output's clock: they only go forward, and stand still while the output is
  // suspended (its sources then stand still too).
  virtual double Now() const = 0;
  // Keeps the clip's samples under `clip` until Forget; false if the output cannot take them.
  virtual bool Upload(int clip, const AudioClip& samples) = 0;
  // The samples go once no source plays them any more.
  virtual void Forget(int clip) = 0;
  // Plays `source` for `voice`, in place of any source the voice has; false if it cannot.
  virtual bool Start(VoiceId voice, const Source& source) = 0;
  // Silences the voice's source, if it has one.
  virtual void Stop(VoiceId voice) = 0;
  // Changes the gains of the voice's source at once.
  virtual void SetGains(VoiceId voice, StereoGains gains) = 0;
};

}  // namespace eng
