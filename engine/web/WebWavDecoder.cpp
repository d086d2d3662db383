// The browser build's decoder of the WAV kinds PcmWav does not read: there is none. The game's
// sounds are 16-bit PCM; a file of another kind is refused with the reason, as a damaged one is.
#include "engine/audio/WavDecoder.hpp"

namespace eng {

std::optional<PcmWav> DecodeOtherWav(std::span<const uint8_t>, std::string& error) {
  error = "unsupported WAV kind (the browser build reads 8- and 16-bit PCM only)";
  return std::nullopt;
}

}  // namespace eng
