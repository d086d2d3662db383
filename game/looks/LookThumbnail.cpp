/*
 * Turns part of a drawn frame into a small picture of fixed size and keeps it as a PNG file. Make
 * crops and shrinks the pixels, and Write stores them under a fresh name. That name is what the
 * caller keeps: Open and Remove turn it back into a path through PathOf. Open reads nothing
 * itself; it gives the texture a source whose Decode does the file work later.
 */
#include "game/looks/LookThumbnail.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "engine/assets/FileIO.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/core/Log.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "game/photo/PhotoFiles.hpp"

namespace game {
namespace fs = std::filesystem;
namespace {

// A kept picture is small; anything much larger is not one of ours.
constexpr size_t kMaxBytes = size_t{4} << 20;

class ThumbnailFile final : public eng::TextureSource {
 public:
  explicit ThumbnailFile(fs::path path) : path_(std::move(path)) {}
  bool Decode(int& width, int& height, std::vector<eng::Color32>& pixels, std::string& error) const override {
    const auto bytes = eng::ReadFileBytes(path_, &error, kMaxBytes);
    if (!bytes || !eng::DecodePixels(*bytes, width, height, pixels, error)) return false;
    // Open has already told the texture kWidth x kHeight, so a picture of another size, say
    // 400x600, is refused even though it decoded.
    if (width == LookThumbnail::kWidth && height == LookThumbnail::kHeight) return true;
    error = "it is " + std::to_string(width) + "x" + std::to_string(height) + ", not a look's picture";
    return false;
  }
  std::string Describe() const override { return path_.string(); }

 private:
  fs::path path_;
};

}  // namespace

fs::path LookThumbnail::Folder() {
  return eng::AppInfo::DataDir() / "looks";
}

fs::path LookThumbnail::PathOf(const std::string& fileName) {
  return Folder() / fs::path(fileName).filename();  // a stored name never leaves the folder
}

std::shared_ptr<eng::Texture> LookThumbnail::Make(const eng::Texture& frame, const eng::Rect& area) {
  // The edges are rounded outward, then held inside the frame: x from 10.4 to 50.2 becomes 10 to
  // 51, 41 pixels. Starting x1's range at x0 keeps the width from going negative when the area
  // lies off the frame.
  const int x0 = std::clamp(int(std::floor(area.x)), 0, frame.width());
  const int y0 = std::clamp(int(std::floor(area.y)), 0, frame.height());
  const int x1 = std::clamp(int(std::ceil(area.max().x)), x0, frame.width());
  const int y1 = std::clamp(int(std::ceil(area.max().y)), y0, frame.height());
  auto out = eng::Texture::Create(kWidth, kHeight);
  if (x1 == x0 || y1 == y0) return out;
  eng::Texture part(x1 - x0, y1 - y0);
  part.CopyBlock(frame, x0, y0, x1 - x0, y1 - y0, 0, 0);
  const auto small = GalleryPictures::Downscale(part, kWidth, kHeight);
  // Centres what Downscale gave: a 200x200 result lands at (0, 50).
  out->CopyBlock(*small, 0, 0, small->width(), small->height(), (kWidth - small->width()) / 2,
                 (kHeight - small->height()) / 2);
  out->Apply();
  return out;
}

std::string LookThumbnail::Write(const eng::Texture& picture, long long nowMs, std::string* error) {
  std::error_code ec;
  fs::create_directories(Folder(), ec);
  if (ec) {
    if (error) *error = "cannot make " + Folder().string() + ": " + ec.message();
    return "";
  }
  // Tries eight names, counting up from nowMs, so two pictures of the same millisecond get
  // different files. A failed write ends the search at once.
  for (long long n = nowMs; n < nowMs + 8; ++n) {
    const std::string name = "look-" + std::to_string(n) + ".png";
    if (fs::exists(PathOf(name), ec)) continue;
    if (WritePicture(PathOf(name), picture, error)) return name;
    return "";
  }
  if (error) *error = "every name is taken";
  return "";
}

std::shared_ptr<eng::Texture> LookThumbnail::Open(const std::string& fileName) {
  auto texture = std::make_shared<eng::Texture>();
  texture->SetSource(std::make_shared<ThumbnailFile>(PathOf(fileName)), kWidth, kHeight, false);
  texture->name = fileName;
  return texture;
}

void LookThumbnail::Remove(const std::string& fileName) {
  // With an empty name PathOf gives the folder itself, which must not be removed.
  if (fileName.empty()) return;
  std::error_code ec;
  fs::remove(PathOf(fileName), ec);
  if (ec) eng::Log::Warning("Looks: could not remove " + PathOf(fileName).string() + ": " + ec.message());
}

}  // namespace game
