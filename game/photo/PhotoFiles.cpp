/*
 * Names, numbers and writes the PNG files of the photo feature. StoreNewPicture encodes the
 * texture, asks NextPictureNumber for a number, turns it into a path and writes without replacing,
 * scanning again if the name was taken meanwhile. Numbers are read back from the file names in the
 * data folder, so DollGalleryPicturePath and DollGalleryPictureNumber must keep to the same
 * naming. WritePicture is for a path whose old file may be replaced.
 */
#include "game/photo/PhotoFiles.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <system_error>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "platform/address/StoreLinks.hpp"
#include "platform/files/FileWriter.hpp"

namespace game {
namespace {

// The picture as PNG; empty with the reason when it has no PNG form.
std::vector<uint8_t> Encode(const eng::Texture& picture, std::string* error) {
  std::vector<uint8_t> png = eng::EncodePng(picture);
  if (png.empty() && error)
    *error = "the picture could not be encoded (" + std::to_string(picture.width()) + "x" +
             std::to_string(picture.height()) + ")";
  return png;
}

}  // namespace

std::filesystem::path DollGalleryPicturePath(int n) {
  // Plain concatenation, as the gallery's file names are the product name and the number.
  return std::filesystem::path(eng::AppInfo::DataDir().string() + "/" + eng::AppInfo::ProductName() +
                               std::to_string(n) + ".png");
}

std::filesystem::path ShareFilePath() {
  return eng::AppInfo::CacheDir() / kShareFileName;
}

std::string ShareText() {
  return kShareTextPrefix + platform::OwnStoreWebPage();
}

std::string DeviceGalleryName(const std::string& dateTime) {
  std::string name = dateTime;
  std::replace(name.begin(), name.end(), '/', '-');
  return name + ".png";
}

std::optional<int> DollGalleryPictureNumber(const std::string& fileName) {
  const std::string& product = eng::AppInfo::ProductName();
  constexpr std::string_view kExtension = ".png";
  // The size must be strictly greater, so at least one character is left for the number: with a
  // product name of 4 letters, a bare name plus ".png" has 8 characters and is refused, one digit
  // more makes 9 and passes.
  if (fileName.size() <= product.size() + kExtension.size() || !fileName.starts_with(product) ||
      !fileName.ends_with(kExtension))
    return std::nullopt;
  const std::string_view digits =
      std::string_view(fileName).substr(product.size(), fileName.size() - product.size() - kExtension.size());
  long long n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at each digit keeps n * 10 + 9 well inside long long, however many digits the name
    // has.
    n = std::min<long long>(n * 10 + (c - '0'), std::numeric_limits<int>::max());
  }
  return static_cast<int>(n);
}

std::optional<int> NextPictureNumber(int counter) {
  counter = std::max(counter, 0);
  // Every entry counts, not only pictures: a folder or a link of that name is no free name either.
  std::set<int> taken;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(eng::AppInfo::DataDir(), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (auto n = DollGalleryPictureNumber(it->path().filename().string())) taken.insert(*n);
  }
  // With counter 5, pictures 2 and 3 give 5, while pictures 2 and 9 give 10; gaps below the
  // highest number are not filled here.
  if (taken.empty() || *taken.rbegin() < counter) return counter;
  if (*taken.rbegin() < std::numeric_limits<int>::max()) return *taken.rbegin() + 1;
  for (int n = counter;; ++n) {
    if (!taken.contains(n)) return n;
    // Tested before ++n, so the loop ends at the largest int instead of overflowing.
    if (n == std::numeric_limits<int>::max()) return std::nullopt;
  }
}

std::optional<int> StoreNewPicture(const eng::Texture& picture, int counter, std::filesystem::path& path,
                                   std::string* error) {
  const std::vector<uint8_t> png = Encode(picture, error);
  if (png.empty()) return std::nullopt;
  std::optional<int> tried;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const std::optional<int> n = NextPictureNumber(counter);
    if (!n) {
      if (error) *error = "every picture number is taken";
      return std::nullopt;
    }
    // On the first pass `tried` is empty and so differs from any number.
    if (n == tried) break;  // the name is still taken by something the folder scan does not see
    tried = n;
    path = DollGalleryPicturePath(*n);
    std::string reason;
    if (platform::WriteFile(path, png, &reason, eng::Existing::Keep)) return n;
    if (error) *error = reason;
    // Only a name already taken is worth another number; any other failure would meet the next one
    // too.
    if (reason != eng::kFileExistsError) return std::nullopt;
  }
  return std::nullopt;
}

bool WritePicture(const std::filesystem::path& path, const eng::Texture& picture, std::string* error) {
  const std::vector<uint8_t> png = Encode(picture, error);
  return !png.empty() && platform::WriteFile(path, png, error);
}

}  // namespace game
