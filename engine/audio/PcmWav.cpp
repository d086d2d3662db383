/*
 * Walks the chunks of a RIFF/WAVE file in order. The format chunk is checked and sets rate,
 * channels and bits; the first data chunk after it is turned into 16-bit samples and ends the
 * walk. Other chunks are skipped.
 */
#include "engine/audio/PcmWav.hpp"

#include <algorithm>
#include <cstring>

#include "engine/core/ByteOrder.hpp"

namespace eng {

namespace {

// The caller must make sure that four bytes exist at `at`.
bool Tag(std::span<const uint8_t> b, size_t at, const char* tag) {
  return std::memcmp(&b[at], tag, 4) == 0;
}

constexpr uint32_t kFormatPcm = 1, kFormatExtensible = 0xFFFE;

}  // namespace

std::optional<PcmWav> ReadPcmWav(std::span<const uint8_t> b) {
  if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
  PcmWav out;
  int bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const size_t size = LoadLe32(&b[at + 4]), body = at + 8;
    // The bytes really present, as a chunk may claim more than the file still holds.
    const size_t have = std::min(size, b.size() - body);
    if (Tag(b, at, "fmt ")) {
      if (have < 16) return std::nullopt;
      uint32_t format = LoadLe16(&b[body]);
      // WAVE_FORMAT_EXTENSIBLE names the real format in the first two bytes of its sub-format.
      if (format == kFormatExtensible && have >= 26) format = LoadLe16(&b[body + 24]);
      out.channels = int(LoadLe16(&b[body + 2]));
      out.rate = int(LoadLe32(&b[body + 4]));
      bits = int(LoadLe16(&b[body + 14]));
      if (format != kFormatPcm || (bits != 8 && bits != 16) || out.channels < 1 || out.channels > 8 ||
          out.rate <= 0 || LoadLe16(&b[body + 12]) != uint32_t(out.channels * bits / 8))
        return std::nullopt;
    } else if (Tag(b, at, "data")) {
      if (bits == 0) return std::nullopt;  // samples before their format
      const size_t frameBytes = size_t(out.channels) * size_t(bits / 8);
      // Whole frames only: 7 bytes of 16-bit stereo give 7 / 4 = 1 frame, so 2 samples.
      const size_t count = have / frameBytes * size_t(out.channels);
      out.samples.resize(count);
      // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      for (size_t i = 0; i < count; ++i)
        out.samples[i] =
            bits == 8 ? int16_t((int(b[body + i]) - 128) * 256) : int16_t(LoadLe16(&b[body + 2 * i]));
      return out;
    }
    if (size > b.size() - body) break;
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

}  // namespace eng
