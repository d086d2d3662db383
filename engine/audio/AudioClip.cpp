/*
 * Turns resource paths, WAV bytes or ready samples into shared clips. Load looks in a process-wide
 * cache first and otherwise reads the file through Resources, decodes it in FromWav and ends in
 * FromSamples, which checks rate and channel count before constructing. The cache holds weak
 * references, so it never keeps a clip alive by itself. Failures come back as nullptr.
 */
#include "engine/audio/AudioClip.hpp"

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/Resources.hpp"
#include "engine/audio/PcmWav.hpp"
#include "engine/audio/WavDecoder.hpp"
#include "engine/core/Log.hpp"

namespace eng {
namespace fs = std::filesystem;

namespace {

struct Cache {
  std::mutex mutex;
  // By content root and resource path, so that a change of root never serves an old clip.
  std::unordered_map<std::string, std::weak_ptr<AudioClip>> clips;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// "sounds/click" has its slash at index 6, so the name is "click"; a path without a slash is
// returned whole.
std::string LastComponent(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool Exists(const fs::path& root, const std::string& file) {
  std::error_code ec;
  // With the error code overload, a file system error counts as no file instead of throwing.
  return fs::is_regular_file(root / file, ec);
}

std::shared_ptr<AudioClip> LoadUncached(std::string_view path) {
  const fs::path root = Resources::Root();
  const std::string wav = std::string(path) + ".wav";
  const std::string ogg = std::string(path) + ".ogg";
  if (Exists(root, wav)) {
    auto bytes = Resources::LoadBytes(wav);  // refuses paths that leave the content root
    return bytes ? AudioClip::FromWav(*bytes, LastComponent(path)) : nullptr;
  }
  if (Exists(root, ogg)) {
    Log::Warning("AudioClip: cannot decode " + ogg + ": Ogg Vorbis is not supported, use WAV");
    return nullptr;
  }
  Log::Info("AudioClip: no sound at \"" + std::string(path) + "\"");
  return nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate), channels_(channels) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples,
                                                  int sampleRate, int channels) {
  if (sampleRate <= 0 || channels <= 0) {
    Log::Warning("AudioClip: " + name + " has no valid sample rate or channel count");
    return nullptr;
  }
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), sampleRate, channels));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name) {
  auto pcm = ReadPcmWav(bytes);
  std::string error;
  // Other kinds of WAV file go to the backend's decoder (SDL on the desktop).
  if (!pcm) pcm = DecodeOtherWav(bytes, error);
  if (!pcm) {
    Log::Warning("AudioClip: cannot decode " + name + ": " + error);
    return nullptr;
  }
  return FromSamples(std::move(name), std::move(pcm->samples), pcm->rate, pcm->channels);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  Cache& cache = TheCache();
  const std::string key = Resources::Root().string() + '\n' + std::string(path);
  // Held through the file read and decode, so two threads asking for one path cannot both load it.
  // LoadUncached must not call Load, as the mutex is not recursive.
  std::lock_guard lock(cache.mutex);
  if (auto it = cache.clips.find(key); it != cache.clips.end()) {
    if (auto clip = it->second.lock()) return clip;
  }
  auto clip = LoadUncached(path);
  if (clip) {
    // Expired entries are swept only when a new clip is added, which keeps the map from growing
    // with every path ever loaded. Failures are not stored, so the next call tries the files
    // again.
    std::erase_if(cache.clips, [](const auto& entry) { return entry.second.expired(); });
    cache.clips[key] = clip;
  }
  return clip;
}

void FieldTraits<std::shared_ptr<AudioClip>>::Read(std::shared_ptr<AudioClip>& out, const Json& j,
                                                   LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
  } else if (j.is_string()) {
    out = AudioClip::Load(j.get<std::string>());
  } else {
    // Unlike null, a wrong type leaves `out` with its earlier value.
    ctx.Error("expected a sound path, found " + JsonTypeName(j));
  }
}

}  // namespace eng
