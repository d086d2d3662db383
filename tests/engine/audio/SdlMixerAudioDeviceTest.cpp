// The SDL_mixer device on SDL's dummy audio driver (no sound card needed), and the fallback
// to the null device where no driver opens; the loading of SDL2_mixer itself.
#include "engine/audio/SdlMixerAudioDevice.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/NullAudioDevice.hpp"
#include "engine/audio/SdlMixerLibrary.hpp"
#include "tests/support/Harness.hpp"

namespace {

class SdlMixerAudioDeviceTest : public ::testing::Test {
 protected:
  void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  ~SdlMixerAudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }
  testing_support::Harness h;  // quiet log and a capture
};

std::shared_ptr<eng::AudioClip> Tone(float seconds) {
  const int rate = 22050;
  std::vector<int16_t> samples(size_t(rate * seconds));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t((i % 50) * 400 - 10000);
  return eng::AudioClip::FromSamples("tone", std::move(samples), rate, 1);
}

}  // namespace

TEST_F(SdlMixerAudioDeviceTest, VoicesPlayPauseAndStopOnTheDummyDriver) {
  UseDriver("dummy");
  std::string why;
  auto device = eng::SdlMixerAudioDevice::Open(&why);
  if (!device) GTEST_SKIP() << "no dummy audio driver: " << why;
  auto clip = Tone(10);
  std::vector<eng::VoiceId> voices;
  // More voices than the first set of channels, with every setting the device maps.
  for (int i = 0; i < 20; ++i)
    voices.push_back(device->Play(clip, {0.5f, i % 2 ? 1.5f : 1.0f, i % 3 - 1.0f, i % 2 == 0, i == 3}));
  for (eng::VoiceId v : voices) {
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(device->IsPlaying(v));
  }
  device->Pause(voices[0]);
  EXPECT_FALSE(device->IsPlaying(voices[0]));
  device->Resume(voices[0]);
  EXPECT_TRUE(device->IsPlaying(voices[0]));
  device->Update(voices[1], {0.0f, 1.0f, 0.5f, false, true});
  device->Stop(voices[2]);
  EXPECT_FALSE(device->IsPlaying(voices[2]));
  EXPECT_EQ(device->Time(voices[2]), 0.0f);
  // A stopped voice's channel goes to a new voice; the old id stays dead.
  eng::VoiceId again = device->Play(clip, {});
  EXPECT_TRUE(device->IsPlaying(again));
  EXPECT_FALSE(device->IsPlaying(voices[2]));
  device->Stop(voices[2]);
  EXPECT_TRUE(device->IsPlaying(again));
  EXPECT_EQ(device->Play(nullptr, {}), 0u);
}

TEST_F(SdlMixerAudioDeviceTest, WithoutASoundDeviceTheGameFallsBackToSilenceWithOneLogLine) {
  UseDriver("no-such-driver");
  auto device = eng::OpenAudioDeviceOrNull();
  ASSERT_NE(device, nullptr);
  EXPECT_NE(dynamic_cast<eng::NullAudioDevice*>(device.get()), nullptr);
  ASSERT_EQ(h.log().Lines().size(), 1u);
  EXPECT_TRUE(h.log().Texts()[0].starts_with("Audio: no sound device")) << h.log().Texts()[0];
}

// SDL2_mixer is loaded when the sound device first opens: a machine without it, or with a
// library that lacks a function the device calls, gets a reason instead of a crash.
TEST(SdlMixerLibrary, AMissingOrIncompleteLibraryIsRefusedWithTheReason) {
  std::string why;
  EXPECT_FALSE(eng::SdlMixerLibrary::Load("libSDL2_mixer-not-installed.so.0", why));
  EXPECT_NE(why.find("libSDL2_mixer-not-installed.so.0"), std::string::npos) << why;
  // SDL itself is there but has none of the mixer's functions.
  EXPECT_FALSE(eng::SdlMixerLibrary::Load("libSDL2-2.0.so.0", why));
  EXPECT_EQ(why, "libSDL2-2.0.so.0: no Mix_OpenAudio");
  // The installed one has them all.
  const eng::SdlMixerLibrary* installed = eng::SdlMixerLibrary::Get(&why);
  ASSERT_NE(installed, nullptr) << why;
  EXPECT_NE(installed->SetPanning, nullptr);
}
