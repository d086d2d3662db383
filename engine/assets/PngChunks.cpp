/*
 * Builds PNG files by appending chunks to one growing byte vector. BeginFile() writes the
 * signature and IHDR, the caller adds its image data chunks, and EndFile() closes with IEND. Each
 * chunk is reserved by BeginChunk(), filled in place from start + 8, then sealed by FinishChunk(),
 * whose checksum needs the data to be final.
 */
#include "engine/assets/PngChunks.hpp"

#include <zlib.h>

#include <cstring>
#include <string>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/Log.hpp"

namespace eng::png_chunks {

bool CanEncode(const Texture& texture) {
  if (texture.empty()) {
    Log::Warning("EncodePng: the texture has no pixels");
    return false;
  }
  // Never write a file that the decoder would refuse to read back.
  if (texture.width() > kMaxImageSide || texture.height() > kMaxImageSide ||
      int64_t{texture.width()} * texture.height() > kMaxImagePixels) {
    Log::Warning("EncodePng: the texture is too large (" + std::to_string(texture.width()) + "x" +
                 std::to_string(texture.height()) + ")");
    return false;
  }
  return true;
}

// PNG stores integers with the high byte first: 13 becomes 00 00 00 0D.
void PutU32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// The 12 extra bytes are length, type and CRC, four each. An offset is returned, not a pointer,
// because a later resize may move the buffer.
size_t BeginChunk(std::vector<uint8_t>& out, const char type[4], size_t dataLength) {
  const size_t start = out.size();
  out.resize(start + 12 + dataLength);
  std::memcpy(out.data() + start + 4, type, 4);
  return start;
}

void FinishChunk(std::vector<uint8_t>& out, size_t start, size_t dataLength) {
  PutU32(out.data() + start, static_cast<uint32_t>(dataLength));
  // The CRC starts at the type, skipping the length field, hence dataLength + 4.
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), out.data() + start + 4, static_cast<uInt>(dataLength + 4));
  PutU32(out.data() + start + 8 + dataLength, static_cast<uint32_t>(crc));
}

void BeginFile(std::vector<uint8_t>& out, int width, int height) {
  out.insert(out.end(), kSignature, kSignature + sizeof kSignature);
  const size_t ihdr = BeginChunk(out, "IHDR", 13);
  uint8_t* h = out.data() + ihdr + 8;
  PutU32(h, static_cast<uint32_t>(width));
  PutU32(h + 4, static_cast<uint32_t>(height));
  h[8] = 8;   // bits per channel
  h[9] = 6;   // colour with alpha
  h[10] = 0;  // deflate
  h[11] = 0;  // adaptive filtering (filter type per row)
  h[12] = 0;  // not interlaced
  FinishChunk(out, ihdr, 13);
}

void EndFile(std::vector<uint8_t>& out) {
  FinishChunk(out, BeginChunk(out, "IEND", 0), 0);
}

// `dst` needs n + 1 bytes, the first for the filter type. `above` is the unfiltered previous row,
// or null for a row that must not refer to one.
void FilterRowUp(uint8_t* dst, const uint8_t* cur, const uint8_t* above, size_t n) {
  if (!above) {
    dst[0] = kFilterNone;
    std::memcpy(dst + 1, cur, n);
    return;
  }
  dst[0] = kFilterUp;
  ++dst;
  // 16 bytes at a time (GCC/Clang vector extension; the compiler does not vectorise the plain
  // loop at -O2).
  using Bytes16 = uint8_t __attribute__((vector_size(16)));
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    Bytes16 a, b;
    std::memcpy(&a, cur + i, 16);
    std::memcpy(&b, above + i, 16);
    // Each byte wraps modulo 256, as PNG requires: 3 - 250 gives 9.
    a -= b;
    std::memcpy(dst + i, &a, 16);
  }
  // Takes the bytes left over: with n = 40, two blocks cover 32 and this loop does 8.
  for (; i < n; ++i) dst[i] = static_cast<uint8_t>(cur[i] - above[i]);
}

}  // namespace eng::png_chunks
