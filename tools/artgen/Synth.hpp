// A tiny synthesiser for the game's sounds: mono float buffers at 44.1 kHz, plucked
// and bell-like tones with envelopes, noise, and a 16-bit PCM WAV writer.
#pragma once

#include <filesystem>
#include <vector>

namespace artgen::synth {

constexpr int kRate = 44100;

using Buffer = std::vector<float>;

double MidiToHz(double note);

struct Tone {
  double hz = 440;
  double seconds = 0.3;
  double gain = 0.3;
  double attack = 0.005;
  double decay = 4.0;      // exponential decay rate per second
  double harmonics = 0.3;  // strength of the 2nd and 3rd partials
  double sweepTo = 0;      // if set, the pitch glides to this frequency
  bool triangle = false;   // a soft triangle instead of sines
};

// Adds the tone at `start` seconds. With `wrap`, samples past the end continue at the
// start of the buffer (for seamless loops).
void AddTone(Buffer& b, double start, const Tone& t, bool wrap = false);
// Adds white noise through a one-pole low-pass, with a fast decay.
void AddNoise(Buffer& b, double start, double seconds, double gain, double decay, double smooth,
              unsigned seed);
// Scales the buffer so its peak is `peak`.
void Normalize(Buffer& b, double peak);
// Writes 16-bit PCM mono WAV; throws on failure.
void WriteWav(const Buffer& b, const std::filesystem::path& file);

}  // namespace artgen::synth
