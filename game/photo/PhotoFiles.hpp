// Where the photo feature keeps its files and what it calls them:
//   doll-gallery picture  <data folder>/<product name><n>.png   (n = the picture counter "iter")
//   share file            <cache folder>/shared img.png         (overwritten by every share)
//   device-gallery name   the local date and time with every '/' made '-', then ".png"
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace eng {
class Texture;
}

namespace game {

inline constexpr const char* kShareFileName = "shared img.png";
inline constexpr const char* kShareTextPrefix = "Check this out! -> ";

std::filesystem::path DollGalleryPicturePath(int n);
std::filesystem::path ShareFilePath();
// "Check this out! -> " and this app's store page.
std::string ShareText();
// The device-gallery file name for a date-and-time text: '/' becomes '-', ".png" is appended.
std::string DeviceGalleryName(const std::string& dateTime);

// Encodes `picture` as PNG and writes it atomically through the platform's file writer. False
// with the reason when nothing was written (an existing file is then left as it was).
bool WritePicture(const std::filesystem::path& path, const eng::Texture& picture, std::string* error);

}  // namespace game
