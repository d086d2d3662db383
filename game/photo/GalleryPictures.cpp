/*
 * Lists the pictures in the data folder and keeps a small copy of each in the cache folder, so
 * that a later gallery visit need not decode the full files. Load looks for a copy named after the
 * picture's present size and time: on a hit it reads only the picture's header and the copy, on a
 * miss it decodes, shrinks and stores a new one. KeepThumbnail makes that copy ahead of time, and
 * Delete clears a picture's copies along with it. File names are the only link between the two
 * folders, so the code that writes, finds and deletes copies must agree on them.
 */
#include "game/photo/GalleryPictures.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/assets/FileIO.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/core/Log.hpp"
#include "game/photo/PhotoFiles.hpp"

namespace game {
namespace fs = std::filesystem;
namespace {

// The width and height a PNG file's header gives, without decoding it.
std::optional<std::pair<int, int>> PngSize(std::span<const uint8_t> b) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 24 bytes are the signature (8), the chunk length (4), the chunk type (4), the width at
  // offset 16 and the height at offset 20.
  if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return std::nullopt;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
  // Big-endian, so bytes 0, 0, 4, 0 give 1024. The first byte is widened to 64 bits before the
  // shift, so a set top bit gives a large positive number that the range check below can refuse.
  auto be = [&](size_t i) { return (int64_t{b[i]} << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]; };
  const int64_t w = be(16), h = be(20);
  if (w <= 0 || h <= 0 || w > eng::kMaxImageSide || h > eng::kMaxImageSide) return std::nullopt;
  return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
}

// The closing dot ends the picture's name: the prefix "a.png." does not match the copies of a
// picture called "a.png2".
std::string ThumbnailPrefix(const fs::path& picture) {
  return picture.filename().string() + ".";
}

// The kept copy's name: the picture's name, size and modification time, so a replaced picture
// never shows an old copy. Empty when the picture can't be looked at.
fs::path ThumbnailPath(const fs::path& picture, std::string* error) {
  struct stat info {};
  if (::stat(picture.c_str(), &info) != 0) {
    if (error) *error = std::strerror(errno);
    return {};
  }
  // For example, "a.png" with 2048 bytes, changed at 17 s and 5 ns, gives "a.png.2048.17.5.png".
  return GalleryPictures::ThumbnailFolder() /
         (ThumbnailPrefix(picture) + std::to_string(info.st_size) + "." +
          std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + ".png");
}

bool WriteThumbnail(const fs::path& file, const eng::Texture& thumbnail, const fs::path& picture) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::string error;
  if (WritePicture(file, thumbnail, &error)) return true;
  eng::Log::Warning("Doll gallery: thumbnail not kept for " + picture.string() + ": " + error);
  return false;
}

}  // namespace

fs::path GalleryPictures::ThumbnailFolder() {
  return eng::AppInfo::CacheDir() / "doll gallery";
}

std::vector<fs::path> GalleryPictures::List() {
  std::vector<fs::path> out;
  const std::string product = eng::AppInfo::ProductName();
  std::error_code ec;
  // The error-code forms keep a folder problem from throwing; the loop ends, the problem is
  // logged, and the files found so far are still returned.
  for (fs::directory_iterator it(eng::AppInfo::DataDir().string() + "/", ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    if (it->path().string().find(product) == std::string::npos) continue;
    out.push_back(it->path());
  }
  if (ec)
    eng::Log::Warning("Doll gallery: cannot list " + eng::AppInfo::DataDir().string() + ": " + ec.message());
  return out;
}

std::shared_ptr<eng::Texture> GalleryPictures::Downscale(const eng::Texture& t, int w, int h) {
  // One factor for both sides keeps the proportions, and the 1.0 keeps small pictures from being
  // enlarged. A 400x200 picture in a 100x100 box gets min(1, 0.25, 0.5) = 0.25, so 100x50.
  const double scale =
      std::min({1.0, double(w) / std::max(1, t.width()), double(h) / std::max(1, t.height())});
  const int ow = std::max(1, int(t.width() * scale)), oh = std::max(1, int(t.height() * scale));
  auto out = eng::Texture::Create(ow, oh);
  for (int oy = 0; oy < oh; ++oy) {
    // Output row `oy` averages source rows y0 up to but not including y1. Shrinking 5 rows to 2
    // gives rows 0-1 and 2-4, so no row is skipped or counted twice. The max keeps at least one
    // row in the block, and so `n` below above zero.
    const int y0 = oy * t.height() / oh, y1 = std::max(y0 + 1, (oy + 1) * t.height() / oh);
    eng::Color32* dst = out->Row(oy);
    for (int ox = 0; ox < ow; ++ox) {
      const int x0 = ox * t.width() / ow, x1 = std::max(x0 + 1, (ox + 1) * t.width() / ow);
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        const eng::Color32* row = t.Row(y);
        for (int x = x0; x < x1; ++x) {
          sum[0] += row[x].r, sum[1] += row[x].g, sum[2] += row[x].b, sum[3] += row[x].a;
        }
      }
      const uint32_t n = uint32_t(y1 - y0) * uint32_t(x1 - x0);
      dst[ox] =
          eng::Color32{uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n), uint8_t(sum[3] / n)};
    }
  }
  out->Apply();
  return out;
}

std::optional<GalleryPicture> GalleryPictures::Load(const fs::path& path, std::string* error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (error) *error = std::strerror(errno);
    return std::nullopt;
  }
  // Must build the same name as ThumbnailPath; otherwise copies stored by KeepThumbnail would not
  // be found here.
  const fs::path thumbFile = ThumbnailFolder() / (ThumbnailPrefix(path) + std::to_string(info.st_size) + "." +
                                                  std::to_string(info.st_mtim.tv_sec) + "." +
                                                  std::to_string(info.st_mtim.tv_nsec) + ".png");
  GalleryPicture picture{path};
  // A kept thumbnail: the size comes from the picture's header, only the small copy is decoded.
  if (fs::exists(thumbFile)) {
    uint8_t header[24];
    std::FILE* f = std::fopen(path.c_str(), "rb");
    const size_t n = f ? std::fread(header, 1, sizeof header, f) : 0;
    if (f) std::fclose(f);
    // A file that cannot be opened gives n = 0 and a short one less than 24; PngSize refuses both,
    // and the full read below then reports the error.
    auto size = PngSize(std::span<const uint8_t>(header, n));
    std::string thumbError;
    auto thumb = size ? eng::DecodeImageFile(thumbFile, &thumbError) : nullptr;
    // An unreadable copy is not a failure: control falls through to the full decode, which writes
    // the copy anew.
    if (thumb) {
      picture.width = size->first, picture.height = size->second;
      picture.thumbnail = thumb;
      return picture;
    }
  }
  auto bytes = eng::ReadFileBytes(path, error);
  if (!bytes) return std::nullopt;
  auto full = eng::DecodeImage(*bytes, error);
  if (!full) return std::nullopt;
  picture.width = full->width(), picture.height = full->height();
  picture.thumbnail = Downscale(*full, kThumbWidth, kThumbHeight);
  // The result is not needed: a copy only saves time on the next visit, and the picture is
  // complete without it.
  WriteThumbnail(thumbFile, *picture.thumbnail, path);
  return picture;
}

// Call it once the picture file is in place, because the copy's name is made from that file's size
// and time.
bool GalleryPictures::KeepThumbnail(const fs::path& path, const eng::Texture& picture) {
  std::string error;
  const fs::path thumbFile = ThumbnailPath(path, &error);
  if (thumbFile.empty()) {
    eng::Log::Warning("Doll gallery: thumbnail not kept for " + path.string() + ": " + error);
    return false;
  }
  return WriteThumbnail(thumbFile, *Downscale(picture, kThumbWidth, kThumbHeight), path);
}

void GalleryPictures::Delete(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) eng::Log::Warning("Doll gallery: cannot delete " + path.string() + ": " + ec.message());
  // Matching by prefix needs no size or time, which can no longer be read once the picture is
  // gone, and it also catches copies of earlier contents under the same name.
  const std::string prefix = ThumbnailPrefix(path);
  std::error_code listError;
  for (fs::directory_iterator it(ThumbnailFolder(), listError), end; !listError && it != end;
       it.increment(listError))
    if (it->path().filename().string().starts_with(prefix)) fs::remove(it->path(), ec);
}

}  // namespace game
