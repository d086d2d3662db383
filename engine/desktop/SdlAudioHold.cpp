/*
 * Starts SDL audio in a static initialiser, so the first attempt, successful or not, decides every
 * later call's answer.
 */
#include "engine/desktop/SdlAudioHold.hpp"

#include <SDL.h>

#include <string>

#include "engine/core/Log.hpp"

namespace eng {

bool SdlAudioHold::Acquire() {
  static const bool held = [] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    Log::Info(std::string("Audio: SDL audio not available: ") + SDL_GetError());
    return false;
  }();
  return held;
}

}  // namespace eng
