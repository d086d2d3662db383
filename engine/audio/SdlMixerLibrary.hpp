// SdlMixerLibrary: SDL2_mixer, loaded when the sound device is first opened rather than with the
// program. Linked in, it maps its two dozen codec libraries (MIDI, MOD, MP3, Opus...; the game
// plays only WAV) before main, and the sound device opens after the first frame anyway: loaded
// here, that work leaves the start-up. Holds the functions the audio device calls.
#pragma once

#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace eng {

// The functions, each once: the fields below and the loading both come from this list.
// clang-format off (it reflows this list differently on every run)
#define WT_MIXER_FUNCTIONS(X) \
  X(OpenAudio)                \
  X(CloseAudio)               \
  X(QuerySpec)                \
  X(AllocateChannels)         \
  X(QuickLoad_RAW)            \
  X(FreeChunk)                \
  X(PlayChannel)              \
  X(HaltChannel)              \
  X(Pause)                    \
  X(Resume)                   \
  X(Playing)                  \
  X(Volume)                   \
  X(SetPanning)
// clang-format on

struct SdlMixerLibrary {
#define WT_MIXER_FIELD(name) decltype(&::Mix_##name) name;
  WT_MIXER_FUNCTIONS(WT_MIXER_FIELD)
#undef WT_MIXER_FIELD

  // The library, loaded on the first call (from any thread) and kept for the program's life;
  // nullptr, with the reason in `why`, if it cannot be loaded.
  static const SdlMixerLibrary* Get(std::string* why = nullptr);
  // Loads the shared library `file` and takes its functions (kept open for the program's life);
  // none, with the reason in `why`, if it is not there or lacks one of them (it is closed again).
  static std::optional<SdlMixerLibrary> Load(const char* file, std::string& why);
};

}  // namespace eng
