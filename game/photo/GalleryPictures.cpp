/*
 * Finds the gallery's picture files, checks them without decoding, and supplies small copies of
 * them for the cells. A path from List goes through Load, which yields a GalleryPicture, and
 * Thumbnail wraps that in a texture whose pixels ThumbnailSource produces when they are asked for.
 * The methods share no state in memory; they meet in the cache folder, where a copy is found again
 * by a name built from the picture's file name, size and modification time. KeepThumbnail fills
 * that folder ahead of the first visit, and Delete clears a picture's copies from it.
 */
#include "game/photo/GalleryPictures.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <tuple>
#include <utility>

#include "engine/assets/FileIO.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/core/Log.hpp"
#include "game/photo/PhotoFiles.hpp"

namespace game {
namespace fs = std::filesystem;
namespace {

// The closing dot ends the file name, so the copies of "a.png" are not confused with those of
// "a.png2" when Delete matches by prefix.
std::string ThumbnailPrefix(const fs::path& picture) {
  return picture.filename().string() + ".";
}

// The kept copy's name: the picture's name, size and modification time, so a replaced picture
// never shows an old copy.
fs::path ThumbnailPath(const fs::path& picture, const struct stat& info) {
  // For example, "a.png" of 1000 bytes, modified at 5 s and 7 ns, is kept as "a.png.1000.5.7.png".
  return GalleryPictures::ThumbnailFolder() /
         (ThumbnailPrefix(picture) + std::to_string(info.st_size) + "." +
          std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + ".png");
}

// The same, looking the picture up; empty with the reason when it can't be looked at.
fs::path ThumbnailPath(const fs::path& picture, std::string* error) {
  struct stat info {};
  if (::stat(picture.c_str(), &info) != 0) {
    if (error) *error = std::strerror(errno);
    return {};
  }
  return ThumbnailPath(picture, info);
}

bool WriteThumbnail(const fs::path& file, const eng::Texture& thumbnail, const fs::path& picture) {
  // The result of making the folder is not looked at: if it failed, the write below is what
  // reports and logs the reason.
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::string error;
  if (WritePicture(file, thumbnail, &error)) return true;
  eng::Log::Warning("Doll gallery: thumbnail not kept for " + picture.string() + ": " + error);
  return false;
}

// A thumbnail's pixels: from the kept copy, else made from the picture (bounded read) and kept.
class ThumbnailSource final : public eng::TextureSource {
 public:
  explicit ThumbnailSource(GalleryPicture picture) : picture_(std::move(picture)) {
    // The size the pixels must come out at, worked out from the header's size just as Thumbnail
    // does when it announces the texture's size.
    std::tie(width_, height_) = GalleryPictures::ThumbnailSize(picture_.width, picture_.height);
  }
  bool Decode(int& width, int& height, std::vector<eng::Color32>& pixels, std::string& error) const override {
    // Kept apart from `error`, since having no copy yet is normal on a first visit. An unreadable
    // copy, or one of another size, is likewise passed over and made again below.
    std::string keptError;
    if (auto kept = eng::ReadFileBytes(picture_.thumbnailFile, &keptError, GalleryPictures::kMaxFileBytes);
        kept && eng::DecodePixels(*kept, width, height, pixels, keptError) && width == width_ &&
        height == height_)
      return true;
    // The byte limit is applied again because the file may have grown since Load checked it.
    auto bytes = eng::ReadFileBytes(picture_.path, &error, GalleryPictures::kMaxFileBytes);
    if (!bytes) return false;
    auto full = eng::DecodeImage(*bytes, &error);
    if (!full) return false;
    // The texture was already given a size based on the header Load read, so a picture replaced by
    // one of another size since then is refused.
    if (full->width() != picture_.width || full->height() != picture_.height) {
      error = "the picture is now " + std::to_string(full->width()) + "x" + std::to_string(full->height());
      return false;
    }
    auto thumbnail =
        GalleryPictures::Downscale(*full, GalleryPictures::kThumbWidth, GalleryPictures::kThumbHeight);
    // The result is ignored on purpose: without a kept copy the thumbnail still shows, and the
    // next decode starts from the full picture again.
    WriteThumbnail(picture_.thumbnailFile, *thumbnail, picture_.path);
    width = thumbnail->width(), height = thumbnail->height();
    const auto src = std::as_const(*thumbnail).Pixels();
    pixels.assign(src.begin(), src.end());
    return true;
  }
  std::string Describe() const override { return picture_.path.string(); }

 private:
  GalleryPicture picture_;
  int width_ = 0, height_ = 0;
};

}  // namespace

fs::path GalleryPictures::ThumbnailFolder() {
  return eng::AppInfo::CacheDir() / "doll gallery";
}

std::vector<fs::path> GalleryPictures::List() {
  std::vector<fs::path> out;
  const std::string product = eng::AppInfo::ProductName();
  std::error_code ec;
  for (fs::directory_iterator it(eng::AppInfo::DataDir().string() + "/", ec), end; !ec && it != end;
       it.increment(ec)) {
    // A separate error code, so that one entry whose type can't be read is skipped without ending
    // the loop, which stops on `ec`.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    // Hidden files are the game's own (the folder's lock, writes in progress), never pictures.
    if (it->path().filename().string().starts_with(".")) continue;
    // The whole path is searched, not just the name: when the data folder's own path holds the
    // product name, every regular file that isn't hidden passes.
    if (it->path().string().find(product) == std::string::npos) continue;
    out.push_back(it->path());
  }
  // An error part way ends the listing, but the files found so far are still sorted and returned.
  if (ec)
    eng::Log::Warning("Doll gallery: cannot list " + eng::AppInfo::DataDir().string() + ": " + ec.message());
  // Files numbered 3 and 12 and an unnumbered "b.png" sort as 12, 3, "b.png". Equal numbers fall
  // back to the name, which keeps the order definite.
  auto newestFirst = [](const fs::path& a, const fs::path& b) {
    const auto na = DollGalleryPictureNumber(a.filename().string()),
               nb = DollGalleryPictureNumber(b.filename().string());
    if (na.has_value() != nb.has_value()) return na.has_value();
    if (na && *na != *nb) return *na > *nb;
    return a.filename() < b.filename();
  };
  std::sort(out.begin(), out.end(), newestFirst);
  return out;
}

std::pair<int, int> GalleryPictures::ThumbnailSize(int w, int h) {
  // The tighter side decides: 2160x1920 gives min(1, 0.125, 0.25), so 270x240. The 1.0 stops small
  // pictures from being enlarged, and the outer max keeps a very thin picture at least one pixel
  // wide and high.
  const double scale =
      std::min({1.0, double(kThumbWidth) / std::max(1, w), double(kThumbHeight) / std::max(1, h)});
  return {std::max(1, int(w * scale)), std::max(1, int(h * scale))};
}

std::shared_ptr<eng::Texture> GalleryPictures::Downscale(const eng::Texture& t, int w, int h) {
  const double scale =
      std::min({1.0, double(w) / std::max(1, t.width()), double(h) / std::max(1, t.height())});
  const int ow = std::max(1, int(t.width() * scale)), oh = std::max(1, int(t.height() * scale));
  // (ThumbnailSize gives the same for the thumbnail's own box.)
  auto out = eng::Texture::Create(ow, oh);
  for (int oy = 0; oy < oh; ++oy) {
    // Neighbouring blocks meet without gaps or overlap: 10 rows into 4 gives rows 0-1, 2-4, 5-6
    // and 7-9. The max guarantees at least one row, so the division by n below is never by zero.
    const int y0 = oy * t.height() / oh, y1 = std::max(y0 + 1, (oy + 1) * t.height() / oh);
    eng::Color32* dst = out->Row(oy);
    for (int ox = 0; ox < ow; ++ox) {
      const int x0 = ox * t.width() / ow, x1 = std::max(x0 + 1, (ox + 1) * t.width() / ow);
      // 32 bits are enough for a picture within kMaxPixels: even all 4096 * 4096 pixels at 255 add
      // up to 4278190080, just below the limit of uint32_t.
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
  auto fail = [&](const std::string& why) -> std::optional<GalleryPicture> {
    if (error) *error = why;
    return std::nullopt;
  };
  // The checks go from cheap to costly: type and byte size from stat first, then the header.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail("not a file");
  const auto bytes = static_cast<uintmax_t>(info.st_size);
  if (bytes == 0) return fail("empty");
  if (bytes > kMaxFileBytes)
    return fail("too large (" + std::to_string(bytes) + " bytes, at most " + std::to_string(kMaxFileBytes) +
                ")");
  // JPEG and BMP give their size further in than PNG; a header of any of them fits in 64 KiB.
  std::string why;
  auto head = eng::ReadFileHead(path, 65536, &why);
  if (!head) return fail(why);
  GalleryPicture picture{path};
  if (!eng::ReadImageSize(*head, picture.width, picture.height, why)) return fail(why);
  // Both limits are needed: 8192x2048 is exactly kMaxPixels and passes, while 8192x4096 has
  // allowed sides but too many pixels.
  if (picture.width > kMaxSide || picture.height > kMaxSide ||
      int64_t{picture.width} * picture.height > kMaxPixels)
    return fail("too large (" + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                " pixels, at most " + std::to_string(kMaxPixels) + " in all)");
  // Uses the same stat result as the checks above, so the name belongs to the file as it was when
  // judged.
  picture.thumbnailFile = ThumbnailPath(path, info);
  return picture;
}

std::shared_ptr<eng::Texture> GalleryPictures::Thumbnail(const GalleryPicture& picture) {
  const auto [w, h] = ThumbnailSize(picture.width, picture.height);
  auto texture = std::make_shared<eng::Texture>();
  // The source holds its own copy of `picture`, so the caller's may go away before the pixels are
  // decoded.
  texture->SetSource(std::make_shared<ThumbnailSource>(picture), w, h, false);
  texture->name = picture.path.filename().string();
  return texture;
}

bool GalleryPictures::KeepThumbnail(const fs::path& path, const eng::Texture& picture) {
  std::string error;
  // Call this once the picture file is in its final state: a later change of its size or time
  // changes the name looked for, and this copy would not be found.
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
  const std::string prefix = ThumbnailPrefix(path);
  // Separate from `ec`, so a copy that can't be removed doesn't stop the others. The prefix also
  // catches copies left from earlier versions of the picture; with no cache folder the loop simply
  // doesn't run.
  std::error_code listError;
  for (fs::directory_iterator it(ThumbnailFolder(), listError), end; !listError && it != end;
       it.increment(listError))
    if (it->path().filename().string().starts_with(prefix)) fs::remove(it->path(), ec);
}

}  // namespace game
