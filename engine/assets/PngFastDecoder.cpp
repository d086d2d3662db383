#include "engine/assets/PngFastDecoder.hpp"

#include <cstdlib>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/ByteOrder.hpp"

#if __has_include(<libdeflate.h>)
#include <libdeflate.h>
#define WT_HAVE_LIBDEFLATE_INFLATE 1
#else
#define WT_HAVE_LIBDEFLATE_INFLATE 0
#endif

namespace eng {

#if WT_HAVE_LIBDEFLATE_INFLATE

namespace {

struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

inline uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return uint8_t(a);
  return uint8_t(pb <= pc ? b : c);
}

// Undoes the filter of one row in place; `above` is the unfiltered row above (zeros for the
// first). bpp = bytes per pixel.
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t n, size_t bpp) {
  switch (filter) {
    case 0:
      return true;
    case 1:
      if (bpp == 4) {
        size_t i = 0;
#if defined(__SSE2__)
        // Four pixels at a time: a running sum of the pixels inside 16 bytes (two shifted
        // additions), plus the last pixel of the 16 bytes before.
        __m128i carry = _mm_setzero_si128();
        for (; i + 16 <= n; i += 16) {
          __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
          v = _mm_add_epi8(v, _mm_slli_si128(v, 4));
          v = _mm_add_epi8(v, _mm_slli_si128(v, 8));
          v = _mm_add_epi8(v, carry);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), v);
          carry = _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 3, 3));
        }
#endif
        // A pixel at a time: four byte-wise additions in one word (no carry between bytes).
        uint32_t left = 0;
        if (i > 0) std::memcpy(&left, row + i - 4, 4);
        for (; i + 4 <= n; i += 4) {
          uint32_t cur;
          std::memcpy(&cur, row + i, 4);
          left = (((left & 0x7f7f7f7fu) + (cur & 0x7f7f7f7fu)) ^ ((left ^ cur) & 0x80808080u));
          std::memcpy(row + i, &left, 4);
        }
        return true;
      }
      for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(row[i] + row[i - bpp]);
      return true;
    case 2:
      for (size_t i = 0; i < n; ++i) row[i] = uint8_t(row[i] + above[i]);
      return true;
    case 3:
      for (size_t i = 0; i < bpp; ++i) row[i] = uint8_t(row[i] + (above[i] >> 1));
      for (size_t i = bpp; i < n; ++i) row[i] = uint8_t(row[i] + ((int(row[i - bpp]) + int(above[i])) >> 1));
      return true;
    case 4:
      for (size_t i = 0; i < bpp; ++i) row[i] = uint8_t(row[i] + Paeth(0, above[i], 0));
      for (size_t i = bpp; i < n; ++i)
        row[i] = uint8_t(row[i] + Paeth(row[i - bpp], above[i], above[i - bpp]));
      return true;
    default:
      return false;
  }
}

}  // namespace

bool DecodePngFast(std::span<const uint8_t> bytes, int& width, int& height, std::vector<Color32>& pixels) {
  constexpr size_t kSignature = 8;
  if (bytes.size() < kSignature + 25) return false;
  size_t at = kSignature;
  int colourType = -1;
  uint32_t w = 0, h = 0;
  std::vector<uint8_t> joined;  // the IDAT data when it is split over several chunks
  const uint8_t* idat = nullptr;
  size_t idatSize = 0, idatChunks = 0;
  bool ended = false;
  while (!ended) {
    if (bytes.size() - at < 12) return false;
    const uint32_t length = LoadBe32(bytes.data() + at);
    const uint8_t* type = bytes.data() + at + 4;
    if (length > bytes.size() - at - 12) return false;
    const uint8_t* data = type + 4;
    const bool critical = (type[0] & 0x20) == 0;
    if (critical &&
        libdeflate_crc32(0, type, size_t(length) + 4) != LoadBe32(data + length))  // damaged: libpng says why
      return false;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (at != kSignature || length != 13) return false;
      w = LoadBe32(data), h = LoadBe32(data + 4);
      colourType = data[9];
      if (data[8] != 8 || (colourType != 6 && colourType != 2) || data[10] != 0 || data[11] != 0 ||
          data[12] != 0)
        return false;
    } else if (colourType < 0) {
      return false;  // IHDR must come first
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      if (idatChunks++ == 0) {
        idat = data, idatSize = length;
      } else {
        if (joined.empty()) joined.assign(idat, idat + idatSize);
        joined.insert(joined.end(), data, data + length);
      }
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    } else if (critical) {
      return false;  // PLTE or anything unknown: libpng's business
    }
    at += size_t(length) + 12;
  }
  if (idatChunks == 0 || w == 0 || h == 0 || w > uint32_t(kMaxImageSide) || h > uint32_t(kMaxImageSide) ||
      int64_t(w) * int64_t(h) > kMaxImagePixels)
    return false;
  if (!joined.empty()) idat = joined.data(), idatSize = joined.size();

  const size_t bpp = colourType == 6 ? 4 : 3;
  const size_t rowBytes = size_t(w) * bpp;
  const size_t expected = (rowBytes + 1) * size_t(h);
  thread_local std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater(
      libdeflate_alloc_decompressor());
  if (!inflater) return false;
  const std::vector<uint8_t> zeros(rowBytes, 0);
  if (bpp == 4) {
    size_t actual = 0;
    constexpr size_t kKeptScratch = size_t{1} << 20;
    if (expected <= kKeptScratch) {
      // Small pictures (button art): inflated into a scratch buffer kept warm for the next one,
      // each row unfiltered there and appended to the pixels, which are written once, never
      // cleared first.
      thread_local std::vector<uint8_t> scratch;
      if (scratch.size() < expected) scratch.resize(expected);
      if (libdeflate_zlib_decompress(inflater.get(), idat, idatSize, scratch.data(), expected, &actual) !=
              LIBDEFLATE_SUCCESS ||
          actual != expected)
        return false;
      pixels.clear();
      pixels.reserve(size_t(w) * size_t(h));
      const uint8_t* above = zeros.data();
      for (uint32_t y = 0; y < h; ++y) {
        uint8_t* line = scratch.data() + size_t(y) * (rowBytes + 1);
        if (!Unfilter(line[0], line + 1, above, rowBytes, bpp)) return false;
        const auto* row = reinterpret_cast<const Color32*>(line + 1);  // bytes R, G, B, A
        pixels.insert(pixels.end(), row, row + w);
        above = line + 1;
      }
    } else {
      // Large pictures: inflated straight into the pixels (with room for the filter bytes at
      // the end), each row unfiltered and moved down over the filter bytes before it, so that
      // only one large buffer is touched.
      pixels.resize(size_t(w) * size_t(h) + size_t(h) / 4 + 1);
      auto* bytesOut = reinterpret_cast<uint8_t*>(pixels.data());
      if (libdeflate_zlib_decompress(inflater.get(), idat, idatSize, bytesOut, expected, &actual) !=
              LIBDEFLATE_SUCCESS ||
          actual != expected)
        return false;
      const uint8_t* above = zeros.data();
      for (uint32_t y = 0; y < h; ++y) {
        uint8_t* line = bytesOut + size_t(y) * (rowBytes + 1);
        if (!Unfilter(line[0], line + 1, above, rowBytes, bpp)) return false;
        uint8_t* row = bytesOut + size_t(y) * rowBytes;
        std::memmove(row, line + 1, rowBytes);
        above = row;
      }
      pixels.resize(size_t(w) * size_t(h));
    }
  } else {
    auto filtered = std::make_unique_for_overwrite<uint8_t[]>(expected);
    size_t actual = 0;
    if (libdeflate_zlib_decompress(inflater.get(), idat, idatSize, filtered.get(), expected, &actual) !=
            LIBDEFLATE_SUCCESS ||
        actual != expected)
      return false;
    pixels.resize(size_t(w) * size_t(h));
    const uint8_t* above = zeros.data();
    for (uint32_t y = 0; y < h; ++y) {
      uint8_t* line = filtered.get() + size_t(y) * (rowBytes + 1);
      uint8_t* row = line + 1;
      if (!Unfilter(line[0], row, above, rowBytes, bpp)) return false;
      auto* out = reinterpret_cast<uint8_t*>(pixels.data() + size_t(y) * w);
      for (uint32_t x = 0; x < w; ++x) {
        out[4 * x] = row[3 * x], out[4 * x + 1] = row[3 * x + 1], out[4 * x + 2] = row[3 * x + 2];
        out[4 * x + 3] = 255;
      }
      above = row;
    }
  }
  width = int(w), height = int(h);
  return true;
}

#else

bool DecodePngFast(std::span<const uint8_t>, int&, int&, std::vector<Color32>&) {
  return false;
}

#endif

}  // namespace eng
