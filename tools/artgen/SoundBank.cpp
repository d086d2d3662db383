/*
 * Synthesises seven sounds and offers each as a job that writes one WAV file. A maker allocates
 * silence of the sound's full length, mixes tones and noise into it, and last scales the sum to a
 * chosen peak, so the gains inside a maker only set the balance between its own parts. The makers
 * share no state and take no arguments, which lets a plain table of function pointers list them.
 * Nothing is synthesised until a job runs.
 */
#include "tools/artgen/SoundBank.hpp"

#include "tools/artgen/Synth.hpp"

namespace artgen {

namespace fs = std::filesystem;
using namespace synth;

namespace {

// The beat counts from the start of the bar, beginning at 0, and beats is the length: {2, 1, 81}
// starts on the third beat and is held for one.
struct Note {
  double beat, beats;
  int midi;
};

// The theme: 16 bars in C major at 96 beats per minute (40 s), a music-box melody over
// broken chords and a soft bass. Every note is written with wrap-around, so tails that
// ring past the end sound at the start and the loop has no seam.
Buffer Theme() {
  constexpr double kBeat = 60.0 / 96, kBar = 4 * kBeat;
  constexpr int kBars = 16;
  // 40 s at 44100 samples a second make 1764000 samples. The length has to stay a whole number of
  // bars, or the wrapped tails would land off the beat.
  Buffer b(static_cast<size_t>(kBars * kBar * kRate), 0.0f);
  // Chord roots (MIDI) and whether the chord is minor, one per bar.
  const int roots[kBars] = {48, 55, 57, 53, 48, 55, 53, 55, 57, 53, 48, 55, 53, 55, 48, 48};
  const bool minor[kBars] = {false, false, true,  false, false, false, false, false,
                             true,  false, false, false, false, false, false, false};
  // One inner list per bar, indexed by the bar number, so there must be kBars of them. A bar may
  // leave beats empty, as the eighth does after its three-beat note.
  const std::vector<std::vector<Note>> melody{
      {{0, 1, 76}, {1, 1, 79}, {2, 1, 76}, {3, 1, 72}},
      {{0, 1, 74}, {1, 1, 79}, {2, 2, 71}},
      {{0, 1, 72}, {1, 1, 76}, {2, 1, 81}, {3, 1, 79}},
      {{0, 2, 77}, {2, 1, 76}, {3, 1, 74}},
      {{0, 0.5, 76}, {0.5, 0.5, 79}, {1, 1, 84}, {2, 1, 79}, {3, 1, 76}},
      {{0, 1, 74}, {1, 1, 71}, {2, 1, 74}, {3, 1, 79}},
      {{0, 1, 81}, {1, 1, 79}, {2, 1, 77}, {3, 1, 81}},
      {{0, 3, 79}},
      {{0, 1, 81}, {1, 1, 84}, {2, 1, 83}, {3, 1, 81}},
      {{0, 1, 77}, {1, 1, 81}, {2, 2, 79}},
      {{0, 1, 76}, {1, 1, 79}, {2, 1, 84}, {3, 1, 88}},
      {{0, 2, 86}, {2, 1, 83}, {3, 1, 79}},
      {{0, 1, 81}, {1, 1, 77}, {2, 1, 72}, {3, 1, 77}},
      {{0, 1, 79}, {1, 1, 74}, {2, 1, 71}, {3, 1, 74}},
      {{0, 2, 76}, {2, 2, 79}},
      {{0, 3, 72}, {3, 1, 74}},
  };
  for (int bar = 0; bar < kBars; ++bar) {
    const double t0 = bar * kBar;
    const int r = roots[bar];
    // Offsets in semitones: the minor chord on 57 has its third at 60, a major one would have it
    // at 61.
    const int third = r + (minor[bar] ? 3 : 4), fifth = r + 7;
    // Bass on beats 1 and 3.
    for (int beat : {0, 2})
      AddTone(b, t0 + beat * kBeat,
              {.hz = MidiToHz(r - 12 + (beat == 2 ? 7 : 0)),
               .seconds = 1.6,
               .gain = 0.22,
               .attack = 0.01,
               .decay = 2.2,
               .triangle = true},
              true);
    // Broken chord in eighth notes: root, fifth, third, fifth ...
    const int pattern[8] = {r + 12, fifth + 12, third + 12, fifth + 12,
                            r + 24, fifth + 12, third + 12, fifth + 12};
    // The notes start 0.3125 s apart but last 0.9 s, so neighbours overlap and the chord sustains.
    for (int i = 0; i < 8; ++i)
      AddTone(b, t0 + i * kBeat / 2,
              {.hz = MidiToHz(pattern[i]),
               .seconds = 0.9,
               .gain = 0.055,
               .attack = 0.004,
               .decay = 5,
               .harmonics = 0.2},
              true);
    // The extra 0.6 s lets a note ring into the next one. The last note starts at 39.375 s and
    // lasts 1.225 s, so its final 0.6 s wraps to the start of the loop.
    for (const Note& n : melody[bar])
      AddTone(b, t0 + n.beat * kBeat,
              {.hz = MidiToHz(n.midi),
               .seconds = n.beats * kBeat + 0.6,
               .gain = 0.2,
               .attack = 0.006,
               .decay = 2.4,
               .harmonics = 0.35},
              true);
  }
  Normalize(b, 0.7);
  return b;
}

// Silence to mix into. Each effect asks for slightly more than its last part needs: the second
// knock of Locked ends at 0.14 + 0.16 = 0.30 s in a buffer of 0.36 s.
Buffer Length(double seconds) {
  return Buffer(static_cast<size_t>(seconds * kRate), 0.0f);
}

Buffer Click() {
  Buffer b = Length(0.12);
  AddTone(b, 0, {.hz = 1180, .seconds = 0.1, .gain = 0.5, .attack = 0.001, .decay = 45, .harmonics = 0.25});
  // A fifth above the main tone (1.5 times 1180 Hz), quieter and faster to decay, so it colours
  // mainly the onset.
  AddTone(b, 0, {.hz = 1770, .seconds = 0.06, .gain = 0.15, .attack = 0.001, .decay = 70});
  Normalize(b, 0.6);
  return b;
}

Buffer ButtonClick() {
  Buffer b = Length(0.1);
  AddTone(b, 0, {.hz = 880, .seconds = 0.09, .gain = 0.5, .attack = 0.001, .decay = 50, .harmonics = 0.3});
  AddNoise(b, 0, 0.01, 0.1, 300, 0.6, 3);
  Normalize(b, 0.55);
  return b;
}

// Two clicks 0.11 s apart, each a 20 ms blip with a noise burst 5 ms behind it; the second is
// lower and softer.
Buffer Camera() {
  Buffer b = Length(0.32);
  AddTone(b, 0, {.hz = 2200, .seconds = 0.02, .gain = 0.4, .attack = 0.0005, .decay = 200});
  AddNoise(b, 0.005, 0.16, 0.7, 24, 0.45, 7);
  AddTone(b, 0.11, {.hz = 1600, .seconds = 0.02, .gain = 0.35, .attack = 0.0005, .decay = 220});
  AddNoise(b, 0.115, 0.12, 0.45, 35, 0.35, 9);
  Normalize(b, 0.75);
  return b;
}

Buffer DiffFound() {
  Buffer b = Length(0.7);
  // A rising C major arpeggio. The starts are 0.07 s apart and each note lasts 0.42 s, so from
  // 0.21 s to 0.42 s all four sound together as a chord.
  const int notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i)
    AddTone(b, i * 0.07,
            {.hz = MidiToHz(notes[i]),
             .seconds = 0.42,
             .gain = 0.3,
             .attack = 0.003,
             .decay = 7,
             .harmonics = 0.4});
  Normalize(b, 0.7);
  return b;
}

Buffer LostALife() {
  Buffer b = Length(0.45);
  // The pitch falls by slightly more than an octave over the length of the tone.
  AddTone(b, 0,
          {.hz = 520,
           .seconds = 0.4,
           .gain = 0.45,
           .attack = 0.01,
           .decay = 5,
           .harmonics = 0.15,
           .sweepTo = 250});
  Normalize(b, 0.6);
  return b;
}

// A locked door: two soft low knocks, the second lower, each with a short wooden rattle.
Buffer Locked() {
  Buffer b = Length(0.36);
  const double knocks[][2] = {{0.0, 330}, {0.14, 262}};
  for (const auto& [start, hz] : knocks) {
    // Each knock sags by 15 percent while it sounds, the first from 330 Hz to 280.5 Hz.
    AddTone(b, start,
            {.hz = hz,
             .seconds = 0.16,
             .gain = 0.45,
             .attack = 0.002,
             .decay = 26,
             .harmonics = 0.2,
             .sweepTo = hz * 0.85,
             .triangle = true});
    AddNoise(b, start, 0.05, 0.25, 60, 0.7, 11);
  }
  Normalize(b, 0.6);
  return b;
}

}  // namespace

std::vector<Job> SoundJobs(const fs::path& out) {
  using Maker = Buffer (*)();
  const std::pair<const char*, Maker> sounds[] = {
      {"Theme", Theme},   {"click", Click},         {"button_click", ButtonClick},
      {"camera", Camera}, {"diffFound", DiffFound}, {"lostALife", LostALife},
      {"locked", Locked}};
  std::vector<Job> jobs;
  // The job owns copies of the path and the name, because it may run after this function has
  // returned and its locals are gone.
  for (const auto& [name, make] : sounds)
    jobs.push_back({std::string("sound/") + name, [out, name = std::string(name), make = make] {
                      WriteWav(make(), out / "sounds" / (name + ".wav"));
                    }});
  return jobs;
}

}  // namespace artgen
