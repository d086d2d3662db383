// Decoding (PNG: the fast path of PngFastDecoder, else libpng; other formats: ForeignImageDecoder),
// LoadImage and the file helpers.
#include "engine/assets/ImageCodec.hpp"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/assets/FileIO.hpp"
#include "engine/assets/ForeignImageDecoder.hpp"
#include "engine/assets/ForeignImageHeader.hpp"
#include "engine/assets/PngFastDecoder.hpp"
#include "engine/core/ByteOrder.hpp"
#include "engine/core/Log.hpp"

namespace eng {

// Shared gate for the sizes found by DecodePng and ReadImageSize. It takes 64-bit values so that
// an unsigned 32-bit header field arrives as it was claimed and not as a negative int.
bool SizeAllowed(int64_t w, int64_t h, std::string& error) {
  if (w <= 0 || h <= 0) {
    error = "picture has no pixels";
    return false;
  }
  // The side tests run first, so the product is computed only for sides up to 16384 and stays
  // within 2^28. The limits are inclusive: 16384x2048 is exactly 33554432 pixels and passes,
  // 16384x2049 does not.
  if (w > kMaxImageSide || h > kMaxImageSide || w * h > kMaxImagePixels) {
    error = "picture too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
    return false;
  }
  return true;
}

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::optional<Picture> DecodePng(std::span<const uint8_t> bytes, std::string& error) {
  Picture fast;
  // When the fast path declines, whatever it left in `fast` is dropped and libpng starts again
  // from the original bytes.
  if (DecodePngFast(bytes, fast.width, fast.height, fast.pixels)) return fast;
  png_image image{};
  // libpng checks this field and refuses the read if it is not set; the rest of the struct must
  // start zeroed.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("damaged PNG: ") + image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  // At this point only the header has been read, so an oversized claim is turned away before the
  // vector below is allocated (at most 128 MiB for an accepted size).
  if (!SizeAllowed(image.width, image.height, error)) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Set after the begin call, which fills in the file's own format. libpng then converts grey,
  // palette or 16-bit files to four bytes per pixel, the size of the buffer below.
  image.format = PNG_FORMAT_RGBA;
  std::vector<Color32> pixels(static_cast<size_t>(image.width) * image.height);
  // Row stride 0: rows packed top first, exactly the texture's memory layout.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = std::string("damaged PNG: ") + image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  // Releases only libpng's internal state; width and height stay readable for the return.
  png_image_free(&image);
  return Picture{static_cast<int>(image.width), static_cast<int>(image.height), std::move(pixels)};
}

// Stores the reason for the caller, or logs it when the caller didn't ask for it.
void Report(std::string* error, const std::string& context, const std::string& reason) {
  if (error) {
    *error = reason;
  } else {
    Log::Warning(context + ": " + reason);
  }
}

// Picks the decoder by leading bytes alone. Once the signature matches, a PNG that fails is not
// tried as another format.
std::optional<Picture> Decode(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.empty()) {
    error = "no bytes to decode";
    return std::nullopt;
  }
  // The length test must come first, as the comparison reads eight bytes.
  if (bytes.size() >= sizeof kPngSignature && std::equal(kPngSignature, kPngSignature + 8, bytes.begin())) {
    return DecodePng(bytes, error);
  }
  return DecodeForeignImage(bytes, error);
}

}  // namespace

bool IsPngSignature(std::span<const uint8_t> head) {
  return head.size() >= sizeof kPngSignature && std::equal(kPngSignature, kPngSignature + 8, head.begin());
}

// Width and height are written only on success. For a JPEG, `head` must reach as far as the frame
// header: if long segments push it past the end, the result is an error even though the file is
// whole.
bool ReadImageSize(std::span<const uint8_t> head, int& width, int& height, std::string& error) {
  if (IsPngSignature(head)) {
    // Signature, then the IHDR chunk: length 13, type, width, height, five bytes, CRC.
    if (head.size() < kPngHeadBytes) {
      error = "damaged PNG: the file ends inside its header";
      return false;
    }
    // Offsets from here: length at 0, type at 4, width at 8, height at 12, CRC at 21. The chunk
    // ends at 25, which with the signature makes the 33 bytes tested above.
    const uint8_t* ihdr = head.data() + 8;
    if (LoadBe32(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) {
      error = "damaged PNG: no IHDR chunk first";
      return false;
    }
    // A PNG checksum covers the type and data but not the length field: 4 + 13 = 17 bytes.
    if (crc32(0, ihdr + 4, 17) != LoadBe32(ihdr + 21)) {
      error = "damaged PNG: IHDR checksum mismatch";
      return false;
    }
    const int64_t w = LoadBe32(ihdr + 8), h = LoadBe32(ihdr + 12);
    if (!SizeAllowed(w, h, error)) return false;
    // Both values are at most kMaxImageSide here, so they fit an int.
    width = int(w), height = int(h);
    return true;
  }
  const auto header = ReadForeignImageHeader(head, error);
  if (!header) return false;
  if (!SizeAllowed(header->width, header->height, error)) {
    // Puts the format before the reason, as in "BMP: picture too large (20000x100)".
    error = std::string(header->format) + ": " + error;
    return false;
  }
  width = int(header->width), height = int(header->height);
  return true;
}

// The outputs are touched only after the whole decode succeeded, so a failure leaves the caller's
// size and pixels as they were.
bool DecodePixels(std::span<const uint8_t> bytes, int& width, int& height, std::vector<Color32>& pixels,
                  std::string& error) {
  auto picture = Decode(bytes, error);
  if (!picture) return false;
  width = picture->width, height = picture->height;
  pixels = std::move(picture->pixels);
  return true;
}

std::shared_ptr<Texture> DecodeImage(std::span<const uint8_t> bytes, std::string* error) {
  std::string reason;
  auto picture = Decode(bytes, reason);
  if (!picture) {
    Report(error, "DecodeImage", reason);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->Replace(picture->width, picture->height, std::move(picture->pixels));
  return texture;
}

// Decodes into a separate Picture first, so Replace is not reached with a failed decode.
bool LoadImage(Texture& texture, std::span<const uint8_t> bytes, std::string* error) {
  std::string reason;
  auto picture = Decode(bytes, reason);
  if (!picture) {
    Report(error, "LoadImage", reason);
    return false;
  }
  return texture.Replace(picture->width, picture->height, std::move(picture->pixels));
}

std::shared_ptr<Texture> DecodeImageFile(const std::filesystem::path& path, std::string* error) {
  std::string reason;
  std::shared_ptr<Texture> texture;
  if (auto bytes = ReadFileBytes(path, &reason, kMaxImageFileBytes)) {
    // Passing `reason` keeps DecodeImage from logging by itself; the warning below reports read
    // and decode failures alike, with the path.
    texture = DecodeImage(*bytes, &reason);
    // The name is the file name without folder or last extension: "art/button.png" gives "button".
    if (texture) texture->name = path.stem().string();
  }
  if (!texture) {
    // Logged even when the caller asked for the reason, unlike in DecodeImage.
    Log::Warning("Cannot load picture " + path.string() + ": " + reason);
    if (error) *error = reason;
  }
  return texture;
}

bool WritePngFile(const std::filesystem::path& path, const Texture& texture) {
  const std::vector<uint8_t> png = EncodePng(texture);
  // Stops before the write, so a failed encode cannot replace an existing file with an empty one.
  if (png.empty()) {
    Log::Warning("Cannot write picture " + path.string() + ": encoding failed");
    return false;
  }
  std::string reason;
  if (!WriteFileAtomically(path, png, &reason)) {
    Log::Warning("Cannot write picture " + path.string() + ": " + reason);
    return false;
  }
  return true;
}

}  // namespace eng
