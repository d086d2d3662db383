// The browser build's decoder of pictures other than PNG: there is none. The game's art and its
// photos are PNG; anything else is refused with the reason, as a damaged file would be.
#include "engine/assets/ForeignImageDecoder.hpp"
#include "engine/assets/ForeignImageHeader.hpp"

namespace eng {

std::optional<Picture> DecodeForeignImage(std::span<const uint8_t> bytes, std::string& error) {
  const auto header = ReadForeignImageHeader(bytes, error);
  if (!header) return std::nullopt;
  error = std::string(header->format) + ": no decoder in the browser build";
  return std::nullopt;
}

}  // namespace eng
