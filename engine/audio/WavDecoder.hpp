// Decoding of the WAV files ReadPcmWav leaves aside (ADPCM, float, 24 or 32 bits...). The desktop
// decodes them with SDL (SdlWavDecoder.cpp); the browser build has no decoder for them
// (engine/web/WebWavDecoder.cpp), as the game's own sounds are 16-bit PCM.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmWav.hpp"

namespace eng {

// The samples of a WAV file of another kind than 8- or 16-bit PCM, as 16-bit samples; none, with
// the reason in `error`, if it cannot be decoded.
std::optional<PcmWav> DecodeOtherWav(std::span<const uint8_t> bytes, std::string& error);

}  // namespace eng
