#include "engine/assets/ForeignImageHeader.hpp"

#include <cstdlib>

#include "engine/core/ByteOrder.hpp"

namespace eng {

namespace {

// BMP sizes are signed (a negative height is a top-down picture).
int32_t SignedLe32(const uint8_t* p) {
  return static_cast<int32_t>(LoadLe32(p));
}

std::optional<ForeignImageHeader> ReadBmp(std::span<const uint8_t> b, std::string& error) {
  // File header (14 bytes), then an info header whose first field is its own size.
  if (b.size() < 26) {
    error = "damaged BMP: header cut short";
    return std::nullopt;
  }
  const int32_t infoSize = SignedLe32(&b[14]);
  if (infoSize == 12) {  // OS/2 core header: 16-bit sizes
    return ForeignImageHeader{"BMP", LoadLe16(&b[18]), LoadLe16(&b[20])};
  }
  if (infoSize < 40) {
    error = "damaged BMP: unknown header";
    return std::nullopt;
  }
  // Height is negative for pictures stored top row first.
  return ForeignImageHeader{"BMP", SignedLe32(&b[18]), std::llabs(int64_t{SignedLe32(&b[22])})};
}

// Walks the JPEG segments up to the first frame header (SOFn), as the JPEG decoder does.
std::optional<ForeignImageHeader> ReadJpeg(std::span<const uint8_t> b, std::string& error) {
  size_t at = 2;  // after the start-of-image marker
  while (at + 4 <= b.size()) {
    if (b[at] != 0xff) break;
    const uint8_t marker = b[at + 1];
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a segment
      at += 2;
      continue;
    }
    const size_t length = LoadBe16(&b[at + 2]);
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (length < 7 || at + 9 > b.size()) break;
      return ForeignImageHeader{"JPEG", LoadBe16(&b[at + 7]), LoadBe16(&b[at + 5])};
    }
    if (marker == 0xd9 || marker == 0xda || length < 2) break;  // end or scan data before any frame
    at += 2 + length;
  }
  error = "damaged JPEG: no frame header";
  return std::nullopt;
}

}  // namespace

std::optional<ForeignImageHeader> ReadForeignImageHeader(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ReadBmp(bytes, error);
  if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff)
    return ReadJpeg(bytes, error);
  error = "not a picture in a supported format (PNG, JPEG, BMP)";
  return std::nullopt;
}

}  // namespace eng
