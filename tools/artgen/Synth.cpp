/*
 * Mixes tones and noise into a float buffer and saves it as a WAV file. The generators add to what
 * is already there, so sounds can be layered in any order. Normalize then sets the level, and
 * WriteWav clips whatever still lies beyond -1 to 1.
 */
#include "tools/artgen/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>

namespace artgen::synth {

// Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
double MidiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void AddTone(Buffer& b, double start, const Tone& t, bool wrap) {
  const long n = static_cast<long>(t.seconds * kRate);
  const long s0 = static_cast<long>(start * kRate);
  double phase = 0;
  for (long i = 0; i < n; ++i) {
    const double time = double(i) / kRate;
    const double hz = t.sweepTo > 0 ? t.hz * std::pow(t.sweepTo / t.hz, time / t.seconds) : t.hz;
    // Summing the phase step by step keeps the wave continuous while a sweep changes hz.
    phase += 2 * M_PI * hz / kRate;
    const double env = std::min(1.0, time / t.attack) * std::exp(-t.decay * time) *
                       std::min(1.0, (t.seconds - time) / 0.01);  // short fade so nothing clicks
    double v;
    if (t.triangle) {
      v = 2 / M_PI * std::asin(std::sin(phase));
    } else {
      v = std::sin(phase) + t.harmonics * (0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase));
    }
    // start must not be negative, since only the far end is checked.
    long at = s0 + i;
    if (at >= static_cast<long>(b.size())) {
      if (!wrap) break;
      at %= static_cast<long>(b.size());
    }
    b[at] += static_cast<float>(v * env * t.gain);
  }
}

void AddNoise(Buffer& b, double start, double seconds, double gain, double decay, double smooth,
              unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(-1, 1);
  const long s0 = static_cast<long>(start * kRate), n = static_cast<long>(seconds * kRate);
  double y = 0;
  for (long i = 0; i < n && s0 + i < static_cast<long>(b.size()); ++i) {
    // A smooth of 1 leaves the noise unfiltered; smaller values dull it.
    y += (u(rng) - y) * smooth;
    const double time = double(i) / kRate;
    b[s0 + i] += static_cast<float>(y * gain * std::exp(-decay * time) * std::min(1.0, time / 0.002));
  }
}

void Normalize(Buffer& b, double peak) {
  float m = 0;
  for (float v : b) m = std::max(m, std::abs(v));
  if (m > 0)
    for (float& v : b) v = static_cast<float>(v * peak / m);
}

void WriteWav(const Buffer& b, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream f(file, std::ios::binary);
  if (!f) throw std::runtime_error("cannot write " + file.string());
  // Bytes go out in host order, and WAV expects little-endian.
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  // Two bytes per sample; the 36 added below counts the header bytes after the size field.
  const uint32_t data = static_cast<uint32_t>(b.size() * 2);
  f.write("RIFF", 4);
  u32(36 + data);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(data);
  for (float v : b)
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
  if (!f) throw std::runtime_error("failed writing " + file.string());
}

}  // namespace artgen::synth
