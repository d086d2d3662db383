// The PNG encoders of ImageCodec.hpp: libpng with chosen settings, and libdeflate with PNG chunks
// written here (kept for the benchmark comparison).
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <memory>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/Log.hpp"

#if __has_include(<libdeflate.h>)
#include <libdeflate.h>
#define WT_HAVE_LIBDEFLATE 1
#else
#define WT_HAVE_LIBDEFLATE 0
#endif

namespace eng {

namespace {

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

// ---- libpng ----

struct PngSink {
  std::vector<uint8_t>* out;
};

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  bool failed = false;
  try {
    sink->out->insert(sink->out->end(), data, data + length);
  } catch (...) {
    failed = true;
  }
  // Outside the handler: png_error leaves through longjmp.
  if (failed) png_error(png, "out of memory");
}

void PngFlush(png_structp) {}

[[noreturn]] void PngError(png_structp png, png_const_charp message) {
  Log::Warning(std::string("EncodePng: ") + message);
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Writes with libpng; zlibLevel or filterMask < 0 keep the library's default. Every object with a
// destructor lives in the caller, so the longjmp of an error skips none.
bool WriteWithLibpng(const Texture& texture, int zlibLevel, int filterMask, PngSink& sink,
                     std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, PngWrite, PngFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(texture.width()),
               static_cast<png_uint_32>(texture.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (zlibLevel >= 0) png_set_compression_level(png, zlibLevel);
  if (filterMask >= 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, filterMask);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::vector<uint8_t> EncodeWithLibpng(const Texture& texture, int zlibLevel, int filterMask) {
  if (!CanEncode(texture)) return {};
  std::vector<uint8_t> out;
  out.reserve(texture.RowBytes() * texture.height() / 2);
  std::vector<png_bytep> rows(texture.height());
  for (int y = 0; y < texture.height(); ++y) {
    // libpng only reads the rows; its interface is not const-correct.
    rows[y] = const_cast<png_bytep>(reinterpret_cast<const uint8_t*>(texture.Row(y)));
  }
  PngSink sink{&out};
  if (!WriteWithLibpng(texture, zlibLevel, filterMask, sink, rows)) return {};
  return out;
}

#if WT_HAVE_LIBDEFLATE
// ---- hand-written chunks around a libdeflate zlib stream ----

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kFilterUp = 2;

void PutU32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// Fills in the length and CRC of a chunk whose type and data are already at out[start + 4 ...].
void FinishChunk(std::vector<uint8_t>& out, size_t start, size_t dataLength) {
  PutU32(out.data() + start, static_cast<uint32_t>(dataLength));
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), out.data() + start + 4, static_cast<uInt>(dataLength + 4));
  PutU32(out.data() + start + 8 + dataLength, static_cast<uint32_t>(crc));
}

// Appends a chunk with `dataLength` bytes of room for its data; returns where the chunk starts.
size_t BeginChunk(std::vector<uint8_t>& out, const char type[4], size_t dataLength) {
  const size_t start = out.size();
  out.resize(start + 12 + dataLength);
  std::memcpy(out.data() + start + 4, type, 4);
  return start;
}

// dst[i] = cur[i] - above[i] for n bytes, 16 at a time (GCC/Clang vector extension; the compiler
// does not vectorise the plain loop at -O2).
void SubtractRow(uint8_t* dst, const uint8_t* cur, const uint8_t* above, size_t n) {
  using Bytes16 = uint8_t __attribute__((vector_size(16)));
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    Bytes16 a, b;
    std::memcpy(&a, cur + i, 16);
    std::memcpy(&b, above + i, 16);
    a -= b;
    std::memcpy(dst + i, &a, 16);
  }
  for (; i < n; ++i) dst[i] = static_cast<uint8_t>(cur[i] - above[i]);
}

// Every row with filter type Up: each byte minus the byte above it (the row above the first is
// zero). Up keeps flat areas and vertical gradients at zero bytes, which level 1 packs well.
// The buffer is left uninitialised before filling: zeroing 8 MB first costs milliseconds.
std::unique_ptr<uint8_t[]> FilterUp(const Texture& texture, size_t& size) {
  const size_t rowBytes = texture.RowBytes();
  size = (rowBytes + 1) * texture.height();
  auto filtered = std::make_unique_for_overwrite<uint8_t[]>(size);
  const uint8_t* above = nullptr;
  for (int y = 0; y < texture.height(); ++y) {
    uint8_t* dst = filtered.get() + static_cast<size_t>(y) * (rowBytes + 1);
    const auto* cur = reinterpret_cast<const uint8_t*>(texture.Row(y));
    dst[0] = kFilterUp;
    if (above) {
      SubtractRow(dst + 1, cur, above, rowBytes);
    } else {
      std::memcpy(dst + 1, cur, rowBytes);
    }
    above = cur;
  }
  return filtered;
}

struct CompressorDeleter {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

std::vector<uint8_t> EncodeWithLibdeflate(const Texture& texture) {
  if (!CanEncode(texture)) return {};
  // One compressor per thread, kept: allocating it costs more than compressing a small picture.
  thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
      libdeflate_alloc_compressor(1));
  if (!compressor) {
    Log::Warning("EncodePng: out of memory");
    return {};
  }
  size_t filteredSize = 0;
  const auto filtered = FilterUp(texture, filteredSize);
  const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filteredSize);
  const auto packed = std::make_unique_for_overwrite<uint8_t[]>(bound);
  const size_t packedSize =
      libdeflate_zlib_compress(compressor.get(), filtered.get(), filteredSize, packed.get(), bound);
  if (packedSize == 0) {
    Log::Warning("EncodePng: compression failed");
    return {};
  }

  std::vector<uint8_t> out;
  out.reserve(sizeof kPngSignature + 25 + 12 + packedSize + 12);
  out.assign(kPngSignature, kPngSignature + sizeof kPngSignature);

  const size_t ihdr = BeginChunk(out, "IHDR", 13);
  uint8_t* h = out.data() + ihdr + 8;
  PutU32(h, static_cast<uint32_t>(texture.width()));
  PutU32(h + 4, static_cast<uint32_t>(texture.height()));
  h[8] = 8;   // bits per channel
  h[9] = 6;   // colour with alpha
  h[10] = 0;  // deflate
  h[11] = 0;  // adaptive filtering (filter type per row)
  h[12] = 0;  // not interlaced
  FinishChunk(out, ihdr, 13);

  // A single IDAT: the size limit of CanEncode keeps it far below the 2 GiB chunk limit.
  const size_t idat = BeginChunk(out, "IDAT", packedSize);
  std::memcpy(out.data() + idat + 8, packed.get(), packedSize);
  FinishChunk(out, idat, packedSize);

  FinishChunk(out, BeginChunk(out, "IEND", 0), 0);
  return out;
}
#endif

}  // namespace

std::vector<uint8_t> EncodePng(const Texture& texture) {
  return EncodeWithLibpng(texture, 1, PNG_FILTER_UP);
}

std::vector<uint8_t> EncodePngDefault(const Texture& texture) {
  return EncodeWithLibpng(texture, -1, -1);
}

std::vector<uint8_t> EncodePngLibpng(const Texture& texture, int zlibLevel, int filterMask) {
  return EncodeWithLibpng(texture, zlibLevel, filterMask);
}

std::vector<uint8_t> EncodePngLibdeflate(const Texture& texture) {
#if WT_HAVE_LIBDEFLATE
  return EncodeWithLibdeflate(texture);
#else
  return EncodePng(texture);
#endif
}

bool HaveLibdeflate() {
  return WT_HAVE_LIBDEFLATE != 0;
}

}  // namespace eng
