// The PNG encoders of ImageCodec.hpp: libpng with chosen settings, and libdeflate with PNG chunks
// written here (kept for the benchmark comparison).
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <memory>

#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/PngChunks.hpp"
#include "engine/core/Log.hpp"

#if __has_include(<libdeflate.h>)
#include <libdeflate.h>
#define WT_HAVE_LIBDEFLATE 1
#else
#define WT_HAVE_LIBDEFLATE 0
#endif

namespace eng {

namespace {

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
  if (!png_chunks::CanEncode(texture)) return {};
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

// Every row filtered with Up (the first as it is). The buffer is left uninitialised before
// filling: zeroing 8 MB first costs milliseconds.
std::unique_ptr<uint8_t[]> FilterUp(const Texture& texture, size_t& size) {
  const size_t rowBytes = texture.RowBytes();
  size = (rowBytes + 1) * texture.height();
  auto filtered = std::make_unique_for_overwrite<uint8_t[]>(size);
  const uint8_t* above = nullptr;
  for (int y = 0; y < texture.height(); ++y) {
    const auto* cur = reinterpret_cast<const uint8_t*>(texture.Row(y));
    png_chunks::FilterRowUp(filtered.get() + static_cast<size_t>(y) * (rowBytes + 1), cur, above, rowBytes);
    above = cur;
  }
  return filtered;
}

struct CompressorDeleter {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

std::vector<uint8_t> EncodeWithLibdeflate(const Texture& texture) {
  if (!png_chunks::CanEncode(texture)) return {};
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
  out.reserve(64 + packedSize);
  png_chunks::BeginFile(out, texture.width(), texture.height());
  // A single IDAT: the size limit of CanEncode keeps it far below the 2 GiB chunk limit.
  const size_t idat = png_chunks::BeginChunk(out, "IDAT", packedSize);
  std::memcpy(out.data() + idat + 8, packed.get(), packedSize);
  png_chunks::FinishChunk(out, idat, packedSize);
  png_chunks::EndFile(out);
  return out;
}
#endif

}  // namespace

std::vector<uint8_t> EncodePng(const Texture& texture) {
  return EncodePngStrips(texture, HaveIsal() ? PngDeflate::Isal : PngDeflate::Zlib);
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
