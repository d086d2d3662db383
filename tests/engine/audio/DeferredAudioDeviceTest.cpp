// The stand-in device of start-up: sounds started before the sound device is open are heard on
// it once it is attached, as they stand then; later calls go straight through.
#include "engine/audio/DeferredAudioDevice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/audio/RecordingAudioDevice.hpp"

namespace {

using eng::RecordingAudioDevice;
using Call = RecordingAudioDevice::Call;

std::shared_ptr<eng::AudioClip> Clip(const std::string& name, float seconds) {
  const int rate = 1000;
  return eng::AudioClip::FromSamples(name, std::vector<int16_t>(size_t(seconds * rate), 0), rate, 1);
}

TEST(DeferredAudioDevice, VoicesStartedBeforeTheDeviceIsOpenPlayOnItAsTheyStandThen) {
  eng::DeferredAudioDevice deferred;
  const eng::VoiceId music = deferred.Play(Clip("theme", 60), {.volume = 0.5f, .loop = true});
  const eng::VoiceId stopped = deferred.Play(Clip("click", 60), {});
  const eng::VoiceId paused = deferred.Play(Clip("hint", 60), {});
  const eng::VoiceId over = deferred.Play(Clip("blip", 0.001f), {});
  EXPECT_EQ(deferred.Play(nullptr, {}), 0u);
  deferred.Stop(stopped);
  deferred.Pause(paused);
  deferred.Update(music, {.volume = 0.8f, .loop = false, .mute = true});
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(deferred.IsPlaying(music));
  EXPECT_GT(deferred.Time(music), 0.0f);
  EXPECT_FALSE(deferred.IsPlaying(paused));
  EXPECT_FALSE(deferred.IsPlaying(over)) << "a one-shot sound past its end";

  auto device = std::make_shared<RecordingAudioDevice>();
  deferred.Attach(device);
  const auto plays = device->Calls(Call::Play);
  ASSERT_EQ(plays.size(), 2u) << "neither the stopped sound nor the one that is over";
  std::vector<std::string> clips{plays[0].clip, plays[1].clip};
  std::sort(clips.begin(), clips.end());
  EXPECT_EQ(clips, (std::vector<std::string>{"hint", "theme"}));
  for (const auto& p : plays) {
    if (p.clip != "theme") continue;
    // Volume and mute as updated; the loop as it started.
    EXPECT_EQ(p.settings, (eng::VoiceSettings{.volume = 0.8f, .loop = true, .mute = true}));
  }
  ASSERT_EQ(device->Calls(Call::Pause).size(), 1u);
  EXPECT_EQ(device->Calls(Call::Pause)[0].clip, "hint");

  // Our ids go on naming the same voices on the device.
  EXPECT_TRUE(deferred.IsPlaying(music));
  EXPECT_FALSE(deferred.IsPlaying(paused));
  deferred.Resume(paused);
  EXPECT_TRUE(deferred.IsPlaying(paused));
  deferred.Stop(music);
  EXPECT_FALSE(deferred.IsPlaying(music));
  EXPECT_EQ(device->Sounding("theme"), 0);

  // New voices are the device's own.
  const eng::VoiceId later = deferred.Play(Clip("tap", 1), {});
  EXPECT_TRUE(device->IsPlaying(later));
  device->Advance(2);
  EXPECT_FALSE(deferred.IsPlaying(later));
}

}  // namespace
