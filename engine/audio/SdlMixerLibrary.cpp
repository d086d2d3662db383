/*
 * Loads SDL2_mixer at run time and looks up its functions by name into a table of pointers, so the
 * program can start where the library is not installed. Load accepts the library only if every
 * function is found; Get runs it once and hands all callers the same result.
 */
#include "engine/audio/SdlMixerLibrary.hpp"

#include <SDL.h>

#include <optional>

namespace eng {

namespace {

// The library's file name as its package installs it (its ABI version).
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

struct Loaded {
  std::optional<SdlMixerLibrary> library;
  std::string why;
};

}  // namespace

std::optional<SdlMixerLibrary> SdlMixerLibrary::Load(const char* file, std::string& why) {
  void* handle = SDL_LoadObject(file);
  if (!handle) {
    why = std::string(file) + ": " + SDL_GetError();
    return std::nullopt;
  }
  SdlMixerLibrary m{};
  bool complete = true;
  // Keeps only the first missing name in `why`; later lookups do not overwrite it.
  auto take = [&](auto& slot, const char* name) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(SDL_LoadFunction(handle, name));
    if (!slot && complete) {
      complete = false;
      why = std::string(file) + ": no " + name;
    }
  };
#define WT_MIXER_TAKE(name) take(m.name, "Mix_" #name);
  WT_MIXER_FUNCTIONS(WT_MIXER_TAKE)
#undef WT_MIXER_TAKE
  if (!complete) {
    SDL_UnloadObject(handle);
    return std::nullopt;
  }
  return m;  // the handle stays open for the program's life
}

const SdlMixerLibrary* SdlMixerLibrary::Get(std::string* why) {
  // Initialised on the first call, even with several threads calling; a failure is kept as well,
  // so loading is not tried again.
  static const Loaded loaded = [] {
    Loaded out;
    out.library = Load(kLibrary, out.why);
    return out;
  }();
  if (!loaded.library && why) *why = loaded.why;
  return loaded.library ? &*loaded.library : nullptr;
}

}  // namespace eng
