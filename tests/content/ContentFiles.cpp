/*
 * Finds the content folder and turns its JSON, PNG and WAV files into plain values the tests can
 * check. Sprite paths are built on the content folder, so one environment variable moves all of
 * the content at once. Bad input is reported through the return value: JSON comes back as a value
 * that is not an object, and the picture and sound readers return an empty optional. Callers must
 * test the result before using it.
 */
#include "tests/content/ContentFiles.hpp"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace content_test {

namespace fs = std::filesystem;

fs::path ContentDir() {
  // A variable that is set but empty counts as unset, so the build folder is used.
  if (const char* env = std::getenv("WT_CONTENT_DIR"); env && *env) return env;
  return fs::path(WT_BINARY_DIR) / "content";
}

fs::path SpriteFile(const std::string& resource) {
  return ContentDir() / "sprites" / (resource + ".png");
}

nlohmann::json LoadJson(const std::string& name) {
  std::ifstream in(ContentDir() / name);
  if (!in) return nlohmann::json();
  // With exceptions turned off, malformed text gives a discarded value, which is not an object
  // either.
  return nlohmann::json::parse(in, nullptr, false);
}

std::optional<PngInfo> ReadPngInfo(const fs::path& file) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  PngInfo info{static_cast<int>(image.width), static_cast<int>(image.height),
               (image.format & PNG_FORMAT_FLAG_ALPHA) && (image.format & PNG_FORMAT_FLAG_COLOR)};
  // Only the header was read, so libpng still holds its read state and it must be released here.
  // The size and format are copied out first.
  png_image_free(&image);
  return info;
}

std::optional<Pixels> ReadPixels(const fs::path& file) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  // Asking for RGBA makes libpng convert any other layout to 4 bytes a pixel. It must be set
  // before PNG_IMAGE_SIZE, which works out the buffer size from it.
  image.format = PNG_FORMAT_RGBA;
  Pixels p{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  p.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return p;
}

std::optional<Wav> ReadWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&](size_t at) {
    // The cast to uint8_t stops a byte of 0x80 or more from being sign-extended and spoiling the
    // upper bits.
    return static_cast<unsigned>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
  };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  Wav w;
  bool haveFormat = false;
  // Each chunk has an 8-byte header, a 4-letter name and a size, followed by its data.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned size = u32(at + 4);
    if (at + 8 + size > bytes.size()) return std::nullopt;
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
      w.format = static_cast<int>(u16(at + 8));
      w.channels = static_cast<int>(u16(at + 10));
      w.rate = static_cast<int>(u32(at + 12));
      w.bits = static_cast<int>(u16(at + 22));
      haveFormat = true;
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      // The data is always read as 16-bit samples, so a caller must check `bits` and `format`
      // before trusting them. An odd last byte is dropped.
      w.samples.resize(size / 2);
      for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = static_cast<int16_t>(u16(at + 8 + i * 2));
    }
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  if (!haveFormat) return std::nullopt;
  return w;
}

}  // namespace content_test
