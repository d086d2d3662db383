// SdlAudioHold: keeps SDL's audio subsystem started for the rest of the program.
//
// SDL's ALSA backend watches for sound devices with a thread that sleeps 100 ms between
// looks, and stopping the audio subsystem waits for that thread. Without a hold, a machine
// with no sound device pays that wait at start-up (the mixer stops the subsystem again when
// no device opens) and every program pays it at exit. With the hold the subsystem is stopped
// by nobody: the sound device itself is still opened and closed by the audio module, and the
// idle watcher thread ends with the process.
#pragma once

namespace eng {

class SdlAudioHold {
 public:
  // Starts the audio subsystem once and never stops it; later calls do nothing. False (with
  // SDL's reason in the log) if SDL has no audio at all; the game then plays silently.
  static bool Acquire();
};

}  // namespace eng
