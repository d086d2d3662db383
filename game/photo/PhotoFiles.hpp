// Where the photo feature keeps its files and what it calls them:
//   doll-gallery picture  <data folder>/<product name><n>.png   (n: the picture counter "iter",
//                         or past the highest-numbered picture already there)
//   share file            <cache folder>/shared img.png         (overwritten by every share)
//   device-gallery name   the local date and time with every '/' made '-', then ".png"
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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

// The number in a doll-gallery picture's file name ("<product name>7.png" gives 7: decimal digits
// only), or nullopt for any other name. A number beyond int reads as the largest int.
std::optional<int> DollGalleryPictureNumber(const std::string& fileName);

// The number the next doll-gallery picture gets: `counter`, unless the data folder holds a picture
// numbered `counter` or higher; then the one after the highest there. So a new picture never takes
// the name of one the player has, whatever the counter says (a settings file that was started
// afresh, a counter write that failed, a kill between the picture and the counter's write). When
// the highest number is the largest int, the first free number from `counter` on; nullopt if none.
std::optional<int> NextPictureNumber(int counter);

// Stores `picture` as a new doll-gallery picture, numbered by NextPictureNumber(counter), never
// over an existing file (one that appears meanwhile moves the number on). Its number and `path`,
// or nullopt with the reason when nothing was written.
std::optional<int> StoreNewPicture(const eng::Texture& picture, int counter, std::filesystem::path& path,
                                   std::string* error);

// Encodes `picture` as PNG and writes it atomically through the platform's file writer. False
// with the reason when nothing was written (an existing file is then left as it was).
bool WritePicture(const std::filesystem::path& path, const eng::Texture& picture, std::string* error);

}  // namespace game
