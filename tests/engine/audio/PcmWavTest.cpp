// WAV files read without SDL give the samples SDL gives (8-bit ones widened exactly, v - 128
// times 256); what is not plain PCM is left to the desktop's decoder, SDL's.
#include "engine/audio/PcmWav.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/WavDecoder.hpp"
#include "tests/engine/audio/AudioTestSupport.hpp"

namespace {

// What SDL decodes the file to, as 16-bit samples.
std::vector<int16_t> SdlSamples(const std::vector<uint8_t>& file) {
  std::string error;
  auto pcm = eng::DecodeOtherWav(file, error);
  return pcm ? pcm->samples : std::vector<int16_t>{};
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

// 24- and 32-bit PCM and ADPCM are not PcmWav's: clips of them come from SDL, and a file SDL
// cannot read either is refused with its reason.
TEST(PcmWav, OtherKindsOfWavBecomeClipsThroughSdl) {
  auto wide = audio_test::MakeWav(11025, 2, 32, 40);
  const size_t data = wide.size() - 40 * 2 * 4;
  wide[data + 3] = 0x40;  // the first sample: 0x40000000, a quarter of full scale in 16 bits
  ASSERT_FALSE(eng::ReadPcmWav(wide));
  testing_support::Harness h;
  auto clip = eng::AudioClip::FromWav(wide, "wide");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->sampleRate(), 11025);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frames(), 40u);
  EXPECT_EQ(clip->samples()[0], 0x4000);

  auto adpcm = audio_test::MakeWav(8000, 1, 16, 10);
  adpcm[20] = 2;  // Microsoft ADPCM, with none of the format's coefficients
  EXPECT_EQ(eng::AudioClip::FromWav(adpcm, "adpcm"), nullptr);
  ASSERT_EQ(h.log().Texts().size(), 1u);
  EXPECT_TRUE(h.log().Texts()[0].starts_with("AudioClip: cannot decode adpcm: ")) << h.log().Texts()[0];
  EXPECT_GT(h.log().Texts()[0].size(), std::string("AudioClip: cannot decode adpcm: ").size())
      << "the reason follows";
}

}  // namespace
