// The snapshot encoder: the picture's rows in horizontal strips, each filtered with Up and
// compressed at the fastest level on a thread of its own, into one zlib stream. A strip's
// deflate data ends byte-aligned on an empty stored block (a sync flush) and is not the final
// block, except in the last strip, so the strips simply follow each other; each strip goes in
// an IDAT chunk of its own (a PNG's zlib stream may be split over any number of IDAT chunks),
// whose CRC its thread works out too. The Adler-32 of the whole stream is combined from the
// strips' and written in a last, 4-byte IDAT chunk. Matches never reach back into the strip
// above, which costs a few per cent of size.
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/PngChunks.hpp"
#include "engine/core/CoreCount.hpp"
#include "engine/core/Log.hpp"

#if __has_include(<isa-l/igzip_lib.h>)
#include <isa-l/igzip_lib.h>
#define WT_HAVE_ISAL 1
#else
#define WT_HAVE_ISAL 0
#endif

namespace eng {

namespace {

constexpr int kMaxStrips = 8;
constexpr int kMinRowsPerStrip = 64;

struct Strip {
  int row0 = 0, row1 = 0;
  bool last = false;
  std::vector<uint8_t> chunk;  // the whole IDAT chunk of this strip
  uLong adler = 1;
  size_t filteredSize = 0;
  bool ok = false;
};

// Raw deflate of `in` into `out` from offset `at` on; false on failure.
bool DeflateZlib(const uint8_t* in, size_t size, bool last, std::vector<uint8_t>& out, size_t at) {
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  out.resize(at + deflateBound(&z, static_cast<uLong>(size)) + 16);
  z.next_in = const_cast<Bytef*>(in);
  z.avail_in = static_cast<uInt>(size);
  z.next_out = out.data() + at;
  z.avail_out = static_cast<uInt>(out.size() - at);
  const int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  const bool done = last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_in == 0;
  out.resize(at + z.total_out);
  deflateEnd(&z);
  return done;
}

#if WT_HAVE_ISAL
bool DeflateIsal(const uint8_t* in, size_t size, bool last, std::vector<uint8_t>& out, size_t at) {
  thread_local std::vector<uint8_t> levelBuffer(ISAL_DEF_LVL1_DEFAULT);
  isal_zstream z;
  isal_deflate_init(&z);
  z.level = 1;
  z.level_buf = levelBuffer.data();
  z.level_buf_size = static_cast<uint32_t>(levelBuffer.size());
  z.flush = SYNC_FLUSH;
  z.end_of_stream = last ? 1 : 0;
  z.next_in = const_cast<uint8_t*>(in);
  z.avail_in = static_cast<uint32_t>(size);
  size_t written = 0;
  out.resize(at + size + size / 8 + 1024);
  for (;;) {
    z.next_out = out.data() + at + written;
    z.avail_out = static_cast<uint32_t>(out.size() - at - written);
    const uint32_t before = z.total_out;
    if (isal_deflate(&z) != COMP_OK) return false;
    written += z.total_out - before;
    const bool done = last ? z.internal_state.state == ZSTATE_END
                           : z.avail_in == 0 && z.internal_state.state == ZSTATE_NEW_HDR;
    if (done) break;
    if (z.avail_out == 0) {
      out.resize(out.size() + size / 4 + 1024);
    } else if (z.total_out == before && z.avail_in == 0) {
      return false;  // no progress with room left: never expected
    }
  }
  out.resize(at + written);
  return true;
}
#endif

void EncodeStrip(const Texture& texture, PngDeflate deflater, Strip& s) {
  const size_t rowBytes = texture.RowBytes();
  s.filteredSize = (rowBytes + 1) * size_t(s.row1 - s.row0);
  thread_local std::vector<uint8_t> filtered;
  filtered.resize(s.filteredSize);
  for (int y = s.row0; y < s.row1; ++y) {
    const auto* cur = reinterpret_cast<const uint8_t*>(texture.Row(y));
    const auto* above = y > 0 ? reinterpret_cast<const uint8_t*>(texture.Row(y - 1)) : nullptr;
    png_chunks::FilterRowUp(filtered.data() + size_t(y - s.row0) * (rowBytes + 1), cur, above, rowBytes);
  }
  s.adler = adler32(adler32(0L, Z_NULL, 0), filtered.data(), static_cast<uInt>(s.filteredSize));
  // The chunk: length and type, then (in the first strip) the zlib header, the deflate data,
  // and the CRC.
  s.chunk.assign(8, 0);
  std::memcpy(s.chunk.data() + 4, "IDAT", 4);
  if (s.row0 == 0) {
    s.chunk.push_back(0x78);  // deflate, 32 KiB window
    s.chunk.push_back(0x01);  // fastest compression, no dictionary ((0x78 << 8 | 0x01) % 31 == 0)
  }
  const size_t at = s.chunk.size();
#if WT_HAVE_ISAL
  s.ok = deflater == PngDeflate::Isal ? DeflateIsal(filtered.data(), s.filteredSize, s.last, s.chunk, at)
                                      : DeflateZlib(filtered.data(), s.filteredSize, s.last, s.chunk, at);
#else
  (void)deflater;
  s.ok = DeflateZlib(filtered.data(), s.filteredSize, s.last, s.chunk, at);
#endif
  if (!s.ok) return;
  const size_t dataLength = s.chunk.size() - 8;
  s.chunk.resize(s.chunk.size() + 4);
  png_chunks::FinishChunk(s.chunk, 0, dataLength);
}

}  // namespace

std::vector<uint8_t> EncodePngStrips(const Texture& texture, PngDeflate deflater, int strips) {
  if (!png_chunks::CanEncode(texture)) return {};
  // One strip per core this process may run on: more would only take turns on the same cores.
  if (strips <= 0) strips = std::clamp(UsableCores(), 1, kMaxStrips);
  strips = std::clamp(std::min(strips, texture.height() / kMinRowsPerStrip), 1, kMaxStrips);
  std::vector<Strip> parts(static_cast<size_t>(strips));
  for (int i = 0; i < strips; ++i) {
    parts[i].row0 = texture.height() * i / strips;
    parts[i].row1 = texture.height() * (i + 1) / strips;
    parts[i].last = i == strips - 1;
  }
  {
    std::vector<std::jthread> workers;
    workers.reserve(parts.size() - 1);
    try {
      for (size_t i = 1; i < parts.size(); ++i)
        workers.emplace_back(
            [&texture, deflater, &part = parts[i]] { EncodeStrip(texture, deflater, part); });
    } catch (const std::system_error&) {
      // No more threads: the strips without one are done here, one after the other.
      for (size_t i = workers.size() + 1; i < parts.size(); ++i) EncodeStrip(texture, deflater, parts[i]);
    }
    EncodeStrip(texture, deflater, parts[0]);
  }
  uLong adler = parts[0].adler;
  size_t total = 64;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i].ok) {
      Log::Warning("EncodePng: compression failed");
      return {};
    }
    if (i > 0) adler = adler32_combine(adler, parts[i].adler, static_cast<z_off_t>(parts[i].filteredSize));
    total += parts[i].chunk.size();
  }
  std::vector<uint8_t> out;
  out.reserve(total);
  png_chunks::BeginFile(out, texture.width(), texture.height());
  for (const Strip& s : parts) out.insert(out.end(), s.chunk.begin(), s.chunk.end());
  const size_t tail = png_chunks::BeginChunk(out, "IDAT", 4);
  png_chunks::PutU32(out.data() + tail + 8, static_cast<uint32_t>(adler));
  png_chunks::FinishChunk(out, tail, 4);
  png_chunks::EndFile(out);
  return out;
}

bool HaveIsal() {
  return WT_HAVE_ISAL != 0;
}

}  // namespace eng
