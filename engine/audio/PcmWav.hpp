// PcmWav: the samples of a WAV file of 8- or 16-bit integer PCM (the common kind, and every sound
// the game ships), read here rather than by SDL. SDL 2 reads its table of hints while it decodes a
// WAV file, and that table is not safe to read while another thread starts SDL's video: start-up
// loads the first scene's sounds beside the window being made. Other kinds of WAV file (ADPCM,
// float, 24 bits...) are left to the backend's decoder (WavDecoder.hpp).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng {

struct PcmWav {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved; 8-bit samples widened as SDL widens them
};

// The file's samples, or nothing if it is not a whole RIFF/WAVE file of 8- or 16-bit PCM (a data
// chunk cut short keeps its whole frames).
std::optional<PcmWav> ReadPcmWav(std::span<const uint8_t> bytes);

}  // namespace eng
