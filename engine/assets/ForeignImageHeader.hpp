// Picture sizes read from the headers of the non-PNG formats the decoder accepts, before any
// decoder runs: SDL2_image allocates (and clears) a surface of the size a header claims, so one
// damaged file claiming 30000 x 30000 pixels would take gigabytes before failing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

struct ForeignImageHeader {
  const char* format;  // "BMP", "JPEG"
  int64_t width;
  int64_t height;
};

// The format and size claimed by a BMP or JPEG header. nullopt with `error` set for any other
// format or a header too damaged to read.
std::optional<ForeignImageHeader> ReadForeignImageHeader(std::span<const uint8_t> bytes, std::string& error);

}  // namespace eng
