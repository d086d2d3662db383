// Helpers of the content tests: where the generated content is, and readers for its
// JSON, PNG and WAV files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace content_test {

// WT_CONTENT_DIR from the environment, else the build tree's content folder.
std::filesystem::path ContentDir();
std::filesystem::path SpriteFile(const std::string& resource);
nlohmann::json LoadJson(const std::string& name);

struct PngInfo {
  int width = 0, height = 0;
  bool rgba = false;
};
// Header of a PNG, or nothing when the file is missing or not a PNG.
std::optional<PngInfo> ReadPngInfo(const std::filesystem::path& file);

struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // row-major, 4 bytes a pixel, top row first
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};
std::optional<Pixels> ReadPixels(const std::filesystem::path& file);

struct Wav {
  int channels = 0, rate = 0, bits = 0, format = 0;
  std::vector<int16_t> samples;
};
std::optional<Wav> ReadWav(const std::filesystem::path& file);

}  // namespace content_test
