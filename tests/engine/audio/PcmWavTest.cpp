// WAV files read without SDL give the samples SDL gives (8-bit ones widened exactly, v - 128
// times 256); what is not plain PCM is left to SDL.
#include "engine/audio/PcmWav.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/audio/PcmConvert.hpp"
#include "tests/engine/audio/AudioTestSupport.hpp"

namespace {

// What SDL decodes the file to, as 16-bit samples.
std::vector<int16_t> SdlSamples(const std::vector<uint8_t>& file) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1, &spec, &buffer, &length))
    return {};
  auto pcm = eng::ConvertPcm({buffer, length}, {spec.format, spec.channels, spec.freq},
                             {AUDIO_S16SYS, spec.channels, spec.freq});
  SDL_FreeWAV(buffer);
  std::vector<int16_t> out(pcm ? pcm->size() / 2 : 0);
  if (pcm) std::memcpy(out.data(), pcm->data(), out.size() * 2);
  return out;
}

TEST(PcmWav, ReadsWhatSdlReadsAndLeavesTheRestToIt) {
  for (const auto& [channels, bits] :
       {std::pair{1, 16}, std::pair{2, 16}, std::pair{1, 8}, std::pair{2, 8}}) {
    const auto file = audio_test::MakeWav(22050, channels, bits, 301);
    const auto wav = eng::ReadPcmWav(file);
    ASSERT_TRUE(wav) << channels << " channels, " << bits << " bits";
    EXPECT_EQ(wav->rate, 22050);
    EXPECT_EQ(wav->channels, channels);
    // 16-bit samples are SDL's exactly; SDL widens 8-bit ones through floats, so those are
    // within one step of 65536 of SDL's (v - 128) * 32767 / 128, rounded.
    const auto sdl = SdlSamples(file);
    ASSERT_EQ(wav->samples.size(), sdl.size());
    int most = 0;
    for (size_t i = 0; i < sdl.size(); ++i) most = std::max(most, std::abs(wav->samples[i] - sdl[i]));
    EXPECT_LE(most, bits == 16 ? 0 : 1) << channels << " channels, " << bits << " bits";
  }
  // An odd-sized chunk before the samples (padded to an even length), and a data chunk cut short.
  auto file = audio_test::MakeWav(8000, 2, 16, 50);
  const std::vector<uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  file.insert(file.begin() + 36, list.begin(), list.end());
  file.resize(file.size() - 3);  // the last frame is incomplete
  const auto cut = eng::ReadPcmWav(file);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->samples.size(), 98u) << "49 whole frames of two samples";
  EXPECT_EQ(cut->samples[1], 1);

  auto adpcm = audio_test::MakeWav(8000, 1, 16, 10);
  adpcm[20] = 2;  // format 2: Microsoft ADPCM
  EXPECT_FALSE(eng::ReadPcmWav(adpcm));
  EXPECT_FALSE(eng::ReadPcmWav(std::vector<uint8_t>{'R', 'I', 'F', 'F', 1, 2, 3}));
}

}  // namespace
