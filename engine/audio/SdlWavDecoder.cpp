// The desktop's decoder of the WAV kinds PcmWav does not read: SDL's, converted to 16-bit samples.
// SDL reads its table of hints while it decodes, so this must not run while the window is being made.
#include <SDL.h>

#include <cstring>

#include "engine/audio/SdlPcmConvert.hpp"
#include "engine/audio/WavDecoder.hpp"

namespace eng {

std::optional<PcmWav> DecodeOtherWav(std::span<const uint8_t> bytes, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  auto pcm = ConvertPcm({buffer, length}, {spec.format, spec.channels, spec.freq},
                        {AUDIO_S16SYS, spec.channels, spec.freq});
  SDL_FreeWAV(buffer);
  if (!pcm) {
    error = std::string("cannot convert: ") + SDL_GetError();
    return std::nullopt;
  }
  PcmWav out;
  out.rate = spec.freq;
  out.channels = spec.channels;
  out.samples.resize(pcm->size() / sizeof(int16_t));
  std::memcpy(out.samples.data(), pcm->data(), out.samples.size() * sizeof(int16_t));
  return out;
}

}  // namespace eng
