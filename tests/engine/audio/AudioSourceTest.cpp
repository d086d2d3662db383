/*
 * Checks how a source's fields and calls become calls on the audio device. The tests drive a
 * source directly, through engine frames or by showing and hiding objects, then read the result
 * from the source and from the recording device the fixture installs. Advance moves that device's
 * clock by a set amount, so expected times are plain sums.
 */
#include "engine/audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTestSupport.hpp"

using eng::AudioSource;
using eng::VoiceSettings;
using Call = eng::RecordingAudioDevice::Call;

class AudioSourceTest : public audio_test::AudioTest {
 protected:
  // A source on a new object, with playOnAwake off so that only the test plays it.
  AudioSource* MakeSource(const std::string& clipName = "click", float seconds = 1.0f) {
    auto* s = h.Create(clipName)->AddComponent<AudioSource>();
    // Goes off before the clip is set, so the source never holds a clip while it would still play
    // by itself.
    s->playOnAwake = false;
    s->clip = MakeClip(clipName, seconds);
    return s;
  }
};

TEST_F(AudioSourceTest, PlayWhilePlayingStartsOverAndNeverOverlaps) {
  AudioSource* s = MakeSource();
  s->Play();
  device->Advance(0.3f);
  s->Play();
  EXPECT_EQ(device->Sounding("click"), 1);
  EXPECT_EQ(s->time(), 0.0f) << "from the start again";
  ASSERT_EQ(device->Calls(Call::Play).size(), 2u);
  ASSERT_EQ(device->Calls(Call::Stop).size(), 1u);
  // The one stop has to name the first voice; stopping the second would leave the old sound
  // running.
  EXPECT_EQ(device->Calls(Call::Stop)[0].voice, device->Calls(Call::Play)[0].voice);
}

TEST_F(AudioSourceTest, SettingsArePassedToTheDevice) {
  const VoiceSettings cases[] = {
      {0.3f, 1.0f, 0.0f, false, false},
      {1.0f, 1.5f, -0.75f, false, false},
      {0.5f, 0.5f, 1.0f, true, false},
      {1.0f, 1.0f, 0.0f, false, true},
  };
  for (const VoiceSettings& c : cases) {
    AudioSource* s = MakeSource();
    s->volume = c.volume;
    s->pitch = c.pitch;
    s->panStereo = c.pan;
    s->loop = c.loop;
    s->mute = c.mute;
    // Drops the plays of earlier cases; without this the count of one fails from the second case
    // on.
    device->Clear();
    s->Play();
    ASSERT_EQ(device->records().size(), 1u);
    EXPECT_EQ(device->records()[0].clip, "click");
    EXPECT_EQ(device->records()[0].settings, c);
  }
}

TEST_F(AudioSourceTest, ChangedVolumePanAndMuteReachAPlayingVoiceWithinTheFrame) {
  AudioSource* s = MakeSource();
  s->loop = true;
  h.Step();
  s->Play();
  h.Step();
  EXPECT_TRUE(device->Calls(Call::Update).empty()) << "nothing changed, nothing sent";
  s->volume = 0;  // what the menu's mute switch does
  h.Step();
  auto updates = device->Calls(Call::Update);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].settings.volume, 0.0f);
  s->mute = true;
  s->panStereo = 0.5f;
  // Sends the changes without waiting for a frame, and both fields together: the count goes from
  // one update to two, not three.
  s->Apply();
  updates = device->Calls(Call::Update);
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_TRUE(updates[1].settings.mute);
  EXPECT_EQ(updates[1].settings.pan, 0.5f);
  EXPECT_TRUE(s->isPlaying()) << "a muted source keeps playing";
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndUnPauseGoesOn) {
  AudioSource* s = MakeSource();
  s->Play();
  device->Advance(0.25f);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // Five seconds outlast the one-second clip, so a pause that let time run would lose the place at
  // 0.25.
  device->Advance(5);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  device->Advance(0.25f);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  s->Pause();
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f) << "Play on a paused source starts over";
}

TEST_F(AudioSourceTest, AClipWithoutLoopEndsAndALoopingOneWrapsAround) {
  AudioSource* once = MakeSource("once", 0.5f);
  AudioSource* looped = MakeSource("looped", 0.5f);
  looped->loop = true;
  once->Play();
  looped->Play();
  // Past the end of both half-second clips: one is over, the other is at 0.75 - 0.5 = 0.25 of its
  // second round.
  device->Advance(0.75f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_FLOAT_EQ(looped->time(), 0.25f);
  EXPECT_FLOAT_EQ(once->clip->length(), 0.5f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenShownAndHidingStops) {
  auto* panel = h.Create("panel");
  panel->SetActive(false);
  // Made under a hidden parent, so the clip can be set before the source is first shown.
  auto* s = h.Create("music", panel)->AddComponent<AudioSource>();
  s->clip = MakeClip("theme");
  EXPECT_TRUE(device->records().empty());
  panel->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  panel->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(device->Sounding(), 0);

  s->playOnAwake = false;
  panel->SetActive(true);
  EXPECT_EQ(device->Sounding(), 0);
}

TEST_F(AudioSourceTest, SourcesThatCannotPlayStaySilentWithoutCrashing) {
  AudioSource* noClip = MakeSource("none");
  noClip->clip = nullptr;
  noClip->Play();
  noClip->Pause();
  noClip->UnPause();
  noClip->Stop();
  EXPECT_FALSE(noClip->isPlaying());
  EXPECT_EQ(noClip->time(), 0.0f);

  AudioSource* hidden = MakeSource("hidden");
  hidden->gameObject().SetActive(false);
  hidden->Play();
  EXPECT_TRUE(h.log().Contains("AudioSource: cannot play hidden on hidden hidden"));
  // Covers both sources so far: neither the one without a clip nor the hidden one may reach the
  // device.
  EXPECT_TRUE(device->records().empty());

  AudioSource* destroyed = MakeSource("gone");
  destroyed->Play();
  eng::Destroy(&destroyed->gameObject());
  h.Step();
  EXPECT_EQ(device->Sounding(), 0) << "a destroyed source stops its voice";
}

TEST_F(AudioSourceTest, TheNullDeviceTakesEveryCallSilently) {
  // An empty pointer takes the recording device's place for this test, so the records must still
  // be empty at the end.
  testing_support::ScopedService<eng::AudioDevice> none{std::shared_ptr<eng::AudioDevice>()};
  AudioSource* s = MakeSource();
  s->Play();
  s->volume = 0.5f;
  h.Step(2);
  s->Pause();
  s->UnPause();
  EXPECT_FALSE(s->isPlaying());
  s->Stop();
  EXPECT_TRUE(device->records().empty());
}
