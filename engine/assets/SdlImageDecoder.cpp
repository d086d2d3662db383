// The desktop's decoder of pictures other than PNG: SDL2_image, loaded on first use.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "engine/assets/ForeignImageDecoder.hpp"
#include "engine/assets/ForeignImageHeader.hpp"

namespace eng {

namespace {

// SDL2_image's loader, for the formats other than PNG. The library is loaded on first use, not
// linked: the game's art is PNG, and linked it would map its codec libraries at every start.
using LoadImageRw = decltype(&::IMG_Load_RW);
LoadImageRw SdlImageLoader() {
  static const LoadImageRw load = []() -> LoadImageRw {
    void* library = SDL_LoadObject("libSDL2_image-2.0.so.0");
    if (!library) return nullptr;
    return reinterpret_cast<LoadImageRw>(SDL_LoadFunction(library, "IMG_Load_RW"));  // kept loaded
  }();
  return load;
}

}  // namespace

std::optional<Picture> DecodeForeignImage(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "picture file too large";
    return std::nullopt;
  }
  // Only formats whose claimed size can be checked first go to SDL2_image.
  const auto header = ReadForeignImageHeader(bytes, error);
  if (!header) return std::nullopt;
  if (!SizeAllowed(header->width, header->height, error)) {
    error = std::string(header->format) + ": " + error;
    return std::nullopt;
  }
  const LoadImageRw load = SdlImageLoader();
  if (!load) {
    error = std::string(header->format) + ": no decoder (SDL2_image could not be loaded)";
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_Surface* loaded = load(rw, 1);
  if (!loaded) {
    error = std::string("not a readable picture: ") + SDL_GetError();
    return std::nullopt;
  }
  // RGBA32 is the byte order R, G, B, A on every machine: the texture's own layout.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = std::string("picture conversion failed: ") + SDL_GetError();
    return std::nullopt;
  }
  std::optional<Picture> picture;
  if (SizeAllowed(rgba->w, rgba->h, error)) {
    std::vector<Color32> pixels(static_cast<size_t>(rgba->w) * rgba->h);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * sizeof(Color32);
    const bool locked = SDL_MUSTLOCK(rgba) ? SDL_LockSurface(rgba) == 0 : true;
    if (locked) {
      const auto* src = static_cast<const uint8_t*>(rgba->pixels);
      for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w,
                    src + static_cast<size_t>(y) * rgba->pitch, rowBytes);
      }
      if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
      picture = Picture{rgba->w, rgba->h, std::move(pixels)};
    } else {
      error = std::string("picture conversion failed: ") + SDL_GetError();
    }
  }
  SDL_FreeSurface(rgba);
  return picture;
}

}  // namespace eng
