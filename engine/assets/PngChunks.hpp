// The PNG file structure for encoders that write their own chunks: signature, chunk framing
// with CRC, the IHDR of an 8-bit RGBA picture, and the Up row filter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/Texture.hpp"

namespace eng::png_chunks {

inline constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
inline constexpr uint8_t kFilterNone = 0;
inline constexpr uint8_t kFilterUp = 2;

// Whether `texture` has a PNG form the decoder would read back (logs why not).
bool CanEncode(const Texture& texture);

void PutU32(uint8_t* p, uint32_t v);
// Appends a chunk with `dataLength` bytes of room for its data; returns where the chunk starts
// (its data begins 8 bytes later).
size_t BeginChunk(std::vector<uint8_t>& out, const char type[4], size_t dataLength);
// Fills in the length and CRC of a chunk whose type and data are already in place.
void FinishChunk(std::vector<uint8_t>& out, size_t start, size_t dataLength);
// The signature and the IHDR chunk of a width x height 8-bit RGBA picture.
void BeginFile(std::vector<uint8_t>& out, int width, int height);
// The IEND chunk.
void EndFile(std::vector<uint8_t>& out);

// One filtered row: the filter byte and `n` bytes. With `above` (the row above), the Up filter
// (each byte minus the byte above it, which keeps flat areas and vertical gradients at zero);
// without, the row as it is (filter None: the first row of the picture).
void FilterRowUp(uint8_t* dst, const uint8_t* cur, const uint8_t* above, size_t n);

}  // namespace eng::png_chunks
