// Decoding of the picture formats other than PNG (JPEG, BMP), whose size is checked from their
// header before any pixel memory is taken. The desktop decodes them with SDL2_image
// (SdlImageDecoder.cpp); the browser build has no decoder for them (engine/web/), as the game's
// own art and photos are PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"

namespace eng {

// A decoded picture before it becomes (or replaces) a texture.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  // rows top first
};

// False, with the reason in `error`, when a picture of that size may not be decoded (no pixels, or
// past the limits of ImageCodec.hpp).
bool SizeAllowed(int64_t w, int64_t h, std::string& error);

// A picture that is not PNG, or none with the reason in `error`.
std::optional<Picture> DecodeForeignImage(std::span<const uint8_t> bytes, std::string& error);

}  // namespace eng
