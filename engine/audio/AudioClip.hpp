// AudioClip: a decoded sound, as 16-bit interleaved samples with its rate and channel count.
//
// Clips are found by resource path: "sounds/click" is <content root>/sounds/click.wav
// (the content root is Resources::Root()). WAV files of 8- or 16-bit PCM are decoded everywhere;
// other kinds (PCM of 24 or 32 bits, float, ADPCM) where the backend has a decoder for them
// (WavDecoder.hpp: the desktop's SDL). Ogg Vorbis files (.ogg) are found but not decoded yet
// (a warning says so). A missing or broken file loads as no clip, with one log line.
// Loaded clips are shared while anyone holds them. Safe to call from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldTraits.hpp"

namespace eng {

class AudioClip {
 public:
  // The clip at a resource path, or nullptr.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  // A clip from the bytes of a WAV file; nullptr and a warning naming `name` if undecodable.
  static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name);
  // A clip of samples made in code (interleaved when channels > 1).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples,
                                                int sampleRate, int channels);

  // The file name without folder and extension ("click").
  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Sample frames (one sample per channel each).
  size_t frames() const { return channels_ > 0 ? samples_.size() / size_t(channels_) : 0; }
  // Seconds the clip lasts at pitch 1.
  float length() const { return sampleRate_ > 0 ? float(double(frames()) / sampleRate_) : 0.0f; }

 private:
  AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels);

  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_;
  int channels_;
};

// Clip fields in scene files: the clip's resource path as a string ("sounds/click"), or null
// for none. A path that finds no sound leaves the field empty (the clip loader logs it).
template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
  static void Read(std::shared_ptr<AudioClip>& out, const Json& j, LoadContext& ctx);
  static void Visit(std::shared_ptr<AudioClip>&, const RefVisitor&) {}
};

}  // namespace eng
