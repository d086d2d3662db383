/*
 * Copies the bytes when both formats match, and otherwise pushes them all through a temporary SDL
 * audio stream, which is freed whether or not the conversion succeeds.
 */
#include "engine/audio/SdlPcmConvert.hpp"

namespace eng {

std::optional<std::vector<uint8_t>> ConvertPcm(std::span<const uint8_t> bytes, PcmFormat from, PcmFormat to) {
  if (from.format == to.format && from.channels == to.channels && from.rate == to.rate)
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  SDL_AudioStream* stream = SDL_NewAudioStream(from.format, Uint8(from.channels), from.rate, to.format,
                                               Uint8(to.channels), to.rate);
  if (!stream) return std::nullopt;
  std::optional<std::vector<uint8_t>> out;
  // The flush makes SDL convert the samples it holds back while waiting for more input; without it
  // the end of the sound could be missing.
  if (SDL_AudioStreamPut(stream, bytes.data(), int(bytes.size())) == 0 && SDL_AudioStreamFlush(stream) == 0) {
    std::vector<uint8_t> data(size_t(SDL_AudioStreamAvailable(stream)));
    const int got = data.empty() ? 0 : SDL_AudioStreamGet(stream, data.data(), int(data.size()));
    if (got >= 0) {
      data.resize(size_t(got));
      out = std::move(data);
    }
  }
  SDL_FreeAudioStream(stream);
  return out;
}

}  // namespace eng
