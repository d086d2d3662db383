// The fast path of PNG decoding, for the kind of file the game ships and writes: 8-bit RGBA or
// RGB, not interlaced. The whole zlib stream is inflated at once with libdeflate (about three
// times zlib's speed on the game's art) and the rows are unfiltered here. Anything else (other
// formats, damaged files, a build without libdeflate) is left to libpng, which then also gives
// the reason a damaged file is refused.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.hpp"

namespace eng {

// Decodes `bytes` (a whole PNG file) into rows top first. False when the file is not of the
// kind above or is damaged in any way; the outputs are then unspecified.
bool DecodePngFast(std::span<const uint8_t> bytes, int& width, int& height, std::vector<Color32>& pixels);

}  // namespace eng
