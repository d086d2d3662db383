/*
 * Turns resource paths into files under one content root and hands out shared sprites, remembered
 * in a process-wide table of weak references. The root, the table and the record of logged
 * problems sit in one State behind one mutex; helpers ending in Locked expect the caller to hold
 * it. A sprite load goes from table lookup to path check, file check and header read, and only a
 * success enters the table, so a file that appears after a failed load is found by the next one.
 * Pixels come later through the source object given to the texture, which touches none of the
 * shared state.
 */
#include "engine/assets/Resources.hpp"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/FileIO.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/Log.hpp"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSpriteFolder = "sprites";
constexpr const char* kSpriteExtension = ".png";

struct State {
  std::mutex mutex;
  // Empty until SetRoot or the first lookup fills it; a root found that way is kept, so later
  // changes to the environment variable have no effect.
  std::optional<fs::path> root;
  std::unordered_map<std::string, std::weak_ptr<Sprite>> sprites;
  // Problems already logged ("sprite:<path>", ...), so probing the same path every frame logs once.
  std::unordered_set<std::string> reported;
  // Expired cache entries are swept when the map has grown to this size.
  size_t sweepAt = 64;
};

State& TheState() {
  static State state;
  return state;
}

// The reference points into the State, so it may be used only while the lock is held; Root()
// copies it out.
const fs::path& RootLocked(State& s) {
  if (!s.root) s.root = FindContentRoot("/proc/self/exe");
  return *s.root;
}

// A resource path stays inside the content root: relative, without "..", without NUL bytes.
bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // Compares whole components: "a/.." yields "a" and then "..", which is refused, while a name
  // such as "..a" passes. A path ending in a slash gives one last, empty component.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// Logs a problem with `path` the first time it is seen (after SetRoot, again once).
bool FirstReportLocked(State& s, std::string_view kind, std::string_view path) {
  // The kind is part of the key, so one path can be logged once as missing and once as damaged.
  return s.reported.emplace(std::string(kind) + ":" + std::string(path)).second;
}

void ReportMissingLocked(State& s, std::string_view kind, std::string_view path) {
  if (FirstReportLocked(s, kind, path)) {
    Log::Info("Resources: no " + std::string(kind) + " at \"" + std::string(path) + "\"");
  }
}

void SweepLocked(State& s) {
  if (s.sprites.size() < s.sweepAt) return;
  std::erase_if(s.sprites, [](const auto& entry) { return entry.second.expired(); });
  // Doubling the survivors keeps sweeps rare: 40 live entries set the next sweep at 80, 10 set it
  // at 64.
  s.sweepAt = std::max<size_t>(64, s.sprites.size() * 2);
}

// The art file a sprite's texture decodes its pixels from.
class SpriteFileSource final : public TextureSource {
 public:
  explicit SpriteFileSource(fs::path file) : file_(std::move(file)) {}
  bool Decode(int& width, int& height, std::vector<Color32>& pixels, std::string& error) const override {
    auto bytes = ReadFileBytes(file_, &error);
    return bytes && DecodePixels(*bytes, width, height, pixels, error);
  }
  std::string Describe() const override { return file_.string(); }

 private:
  fs::path file_;
};

std::string LastComponent(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

fs::path FindContentRoot(const fs::path& executable, std::string_view overrideDir) {
  if (!overrideDir.empty()) return fs::path(overrideDir);
  // A bare name would otherwise be resolved against the working directory.
  const fs::path exe = executable.has_parent_path() ? executable : fs::path("/proc/self/exe");
  std::error_code ec;
  // Following symbolic links matters when the program is started through a link in another folder:
  // the content lies beside the real file.
  fs::path resolved = fs::canonical(exe, ec);
  if (ec) resolved = fs::absolute(exe, ec);
  const fs::path folder = resolved.parent_path();
  const fs::path installed = (folder / ".." / "share" / "wardrobe-town" / "content").lexically_normal();
  if (fs::is_directory(installed, ec)) return installed;
  // Returned without checking that it exists; lookups below it then report missing files.
  return (folder / ".." / "content").lexically_normal();
}

fs::path FindContentRoot(const fs::path& executable) {
  const char* env = std::getenv("WT_CONTENT_DIR");
  return FindContentRoot(executable, env ? std::string_view(env) : std::string_view());
}

void Resources::SetRoot(fs::path root) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.root = std::move(root);
  s.sprites.clear();
  s.reported.clear();
}

fs::path Resources::Root() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  return RootLocked(s);
}

fs::path Resources::SpriteFile(std::string_view path) {
  // Root() takes the mutex, which is not recursive, so this must not be called with the lock held.
  if (!IsSafeRelativePath(path)) return {};
  return Root() / kSpriteFolder / (std::string(path) + kSpriteExtension);
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  State& s = TheState();
  // Held through the header read, so two threads asking for the same new path get the same sprite.
  std::lock_guard lock(s.mutex);
  const std::string key(path);
  if (auto it = s.sprites.find(key); it != s.sprites.end()) {
    // An entry whose sprite is gone falls through to a fresh load, which overwrites it below.
    if (auto cached = it->second.lock()) return cached;
  }
  if (!IsSafeRelativePath(path)) {
    ReportMissingLocked(s, "sprite", path);
    return nullptr;
  }
  const fs::path file = RootLocked(s) / kSpriteFolder / (key + kSpriteExtension);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    ReportMissingLocked(s, "sprite", path);
    return nullptr;
  }
  // Only the header is read now: the pixels are decoded when first drawn (or read), and again
  // after a draw device has let them go.
  std::string reason;
  int width = 0, height = 0;
  auto head = ReadFileHead(file, kPngHeadBytes, &reason);
  if (head && !IsPngSignature(*head)) head = ReadFileBytes(file, &reason);  // BMP, JPEG: sizes further in
  auto texture = std::make_shared<Texture>();
  // Mostly transparent art (the wardrobe's full-screen clothing layers) keeps only its visible
  // box in memory; the sprite still stands for the whole picture.
  if (!head || !ReadImageSize(*head, width, height, reason) ||
      !texture->SetSource(std::make_shared<SpriteFileSource>(file), width, height, true)) {
    if (FirstReportLocked(s, "damaged", path)) {
      Log::Warning("Resources: cannot load sprite " + file.string() + ": " + reason);
    }
    return nullptr;
  }
  texture->name = LastComponent(path);
  auto sprite = Sprite::Create(std::move(texture));
  SweepLocked(s);
  s.sprites[key] = sprite;
  return sprite;
}

void Resources::UnloadAsset(const std::shared_ptr<Sprite>& sprite) {
  if (!sprite) return;
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  // Matches by object, not by path, and drops expired entries in the same pass.
  std::erase_if(s.sprites, [&sprite](const auto& entry) {
    const auto held = entry.second.lock();
    return !held || held == sprite;
  });
}

size_t Resources::CachedCount() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sprites, [](const auto& entry) { return entry.second.expired(); });
  return s.sprites.size();
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  if (!IsSafeRelativePath(path)) {
    ReportMissingLocked(s, "file", path);
    return std::nullopt;
  }
  const fs::path file = RootLocked(s) / std::string(path);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    ReportMissingLocked(s, "file", path);
    return std::nullopt;
  }
  std::string reason;
  auto bytes = ReadFileBytes(file, &reason);
  // Unlike a missing file, a failed read is logged on every call.
  if (!bytes) Log::Warning("Resources: cannot read " + file.string() + ": " + reason);
  return bytes;
}

}  // namespace eng
