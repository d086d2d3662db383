// Conversion of raw sample data between SDL audio formats, channel counts and sample rates
// (SDL's audio streams do the work; no audio device is needed).
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng {

struct PcmFormat {
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 1;
  int rate = 44100;
};

// `bytes` in `from` converted to `to`; nullopt (SDL's error is in SDL_GetError) on failure.
std::optional<std::vector<uint8_t>> ConvertPcm(std::span<const uint8_t> bytes, PcmFormat from, PcmFormat to);

}  // namespace eng
