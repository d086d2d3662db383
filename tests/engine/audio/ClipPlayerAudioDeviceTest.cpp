// The device over a clip player (the browser's Web Audio, here a recording fake): samples handed
// over once per clip, pauses as a stop and a new start where the voice was, gains at once, and
// the voices started before the output could sound started again where their time says.
#include "engine/audio/ClipPlayerAudioDevice.hpp"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/Harness.hpp"

namespace {

using eng::ClipPlayer;
using eng::StereoGains;
using eng::VoiceId;

// Keeps what a real output would: the clips it holds and each voice's source, with a clock that
// moves only by Advance.
class FakeClipPlayer final : public ClipPlayer {
 public:
  struct Log {
    std::map<int, std::string> clips;  // held now, by number: the clip's name
    std::vector<std::string> uploads, forgotten;
    std::map<VoiceId, Source> sources;  // playing now
    std::vector<std::pair<VoiceId, Source>> starts;
    double now = 100;  // any clock: it need not start at 0
    bool refuseUploads = false, refuseStarts = false;
  };
  explicit FakeClipPlayer(std::shared_ptr<Log> log) : log_(std::move(log)) {}

  double Now() const override { return log_->now; }
  bool Upload(int clip, const eng::AudioClip& samples) override {
    if (log_->refuseUploads) return false;
    EXPECT_FALSE(log_->clips.contains(clip)) << "a number is given once";
    log_->clips[clip] = samples.name();
    log_->uploads.push_back(samples.name());
    return true;
  }
  void Forget(int clip) override {
    EXPECT_TRUE(log_->clips.contains(clip));
    log_->forgotten.push_back(log_->clips[clip]);
    log_->clips.erase(clip);
  }
  bool Start(VoiceId voice, const Source& source) override {
    if (log_->refuseStarts) return false;
    EXPECT_TRUE(log_->clips.contains(source.clip)) << "a source plays a clip the player holds";
    log_->sources[voice] = source;
    log_->starts.emplace_back(voice, source);
    return true;
  }
  void Stop(VoiceId voice) override { log_->sources.erase(voice); }
  void SetGains(VoiceId voice, StereoGains gains) override {
    if (auto it = log_->sources.find(voice); it != log_->sources.end()) it->second.gains = gains;
  }

 private:
  std::shared_ptr<Log> log_;
};

class ClipPlayerAudioDeviceTest : public ::testing::Test {
 protected:
  std::shared_ptr<eng::AudioClip> Clip(const std::string& name, float seconds) {
    const int rate = 1000;
    return eng::AudioClip::FromSamples(name, std::vector<int16_t>(size_t(seconds * rate), 0), rate, 1);
  }
  testing_support::Harness h;  // quiet log and a capture
  std::shared_ptr<FakeClipPlayer::Log> out = std::make_shared<FakeClipPlayer::Log>();
  std::unique_ptr<eng::ClipPlayerAudioDevice> device =
      std::make_unique<eng::ClipPlayerAudioDevice>(std::make_unique<FakeClipPlayer>(out));
};

TEST_F(ClipPlayerAudioDeviceTest, EachClipIsHandedOverOnceAndForgottenWhenNobodyHoldsIt) {
  auto click = Clip("click", 0.5f);
  auto theme = Clip("theme", 10);
  device->Play(click, {});
  device->Play(click, {.pitch = 2});  // the player changes the speed itself
  const VoiceId music = device->Play(theme, {.loop = true});
  EXPECT_EQ(out->uploads, (std::vector<std::string>{"click", "theme"}));
  EXPECT_EQ(out->starts[1].second.pitch, 2.0f);
  EXPECT_EQ(out->starts[0].second.clip, out->starts[1].second.clip);

  // Dropped by everyone, and its voices over: forgotten at the next Play. A clip whose voice
  // still plays stays, although nobody else holds it.
  click.reset();
  theme.reset();
  out->now += 1;
  auto tap = Clip("tap", 0.1f);
  device->Play(tap, {});
  EXPECT_EQ(out->forgotten, (std::vector<std::string>{"click"}));
  EXPECT_TRUE(device->IsPlaying(music));
  EXPECT_EQ(out->sources.size(), 2u) << "the ended clicks' sources were stopped";

  // Stopped, the music lets its clip go too; a clip made later is handed over anew, even if it
  // lives where an old one did.
  device->Stop(music);
  out->now += 1;
  device->Play(Clip("theme", 1), {});
  EXPECT_EQ(out->forgotten, (std::vector<std::string>{"click", "theme"}));
  EXPECT_EQ(out->uploads, (std::vector<std::string>{"click", "theme", "tap", "theme"}));

  // Going, the device leaves nothing on the player.
  device.reset();
  EXPECT_TRUE(out->clips.empty());
  EXPECT_TRUE(out->sources.empty());
}

TEST_F(ClipPlayerAudioDeviceTest, APauseStopsTheSourceAndResumeStartsOneWhereTheVoiceWas) {
  struct Case {
    const char* what;
    float pitch;
    bool loop;
    double playFor;        // seconds of the clock before the pause
    double resumedOffset;  // where the new source starts, in the clip's seconds (clip: 4 s)
  };
  const Case cases[] = {
      {"plain", 1, false, 1.5, 1.5},
      {"twice as fast", 2, false, 1.5, 3.0},
      {"a loop goes round", 1, true, 9.0, 1.0},
      {"a fast loop", 1.5f, true, 4.0, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const VoiceId v = device->Play(Clip("tune", 4), {.pitch = c.pitch, .loop = c.loop});
    ASSERT_NE(v, 0u);
    EXPECT_EQ(out->sources.at(v).offset, 0.0);
    out->now += c.playFor;
    device->Pause(v);
    EXPECT_FALSE(out->sources.contains(v));
    EXPECT_FALSE(device->IsPlaying(v));
    out->now += 50;  // paused time does not count, nor ends a voice
    EXPECT_NEAR(device->Time(v), c.resumedOffset, 1e-5);
    device->Resume(v);
    ASSERT_TRUE(out->sources.contains(v));
    EXPECT_NEAR(out->sources.at(v).offset, c.resumedOffset, 1e-9);
    EXPECT_EQ(out->sources.at(v).pitch, c.pitch);
    EXPECT_EQ(out->sources.at(v).loop, c.loop);
    EXPECT_TRUE(device->IsPlaying(v));
    device->Stop(v);
    EXPECT_FALSE(out->sources.contains(v));
  }
}

TEST_F(ClipPlayerAudioDeviceTest, VoicesEndAfterTheirClipUnlessTheyLoop) {
  const VoiceId once = device->Play(Clip("once", 2), {.pitch = 2});
  const VoiceId loop = device->Play(Clip("loop", 2), {.loop = true});
  out->now += 0.5;
  EXPECT_FLOAT_EQ(device->Time(once), 1.0f);
  out->now += 0.6;
  EXPECT_FALSE(device->IsPlaying(once)) << "at pitch 2 a clip of 2 s lasts 1 s";
  EXPECT_EQ(device->Time(once), 0.0f);
  EXPECT_TRUE(device->IsPlaying(loop));
  EXPECT_NEAR(device->Time(loop), 1.1f, 1e-5);
  out->now += 2;
  EXPECT_NEAR(device->Time(loop), 1.1f, 1e-5);
  // An ended voice takes no more calls.
  const size_t starts = out->starts.size();
  device->Pause(once);
  device->Resume(once);
  EXPECT_EQ(out->starts.size(), starts);
  // Nor do unknown ones.
  device->Stop(12345);
  device->Update(12345, {});
  EXPECT_FALSE(device->IsPlaying(0));
}

TEST_F(ClipPlayerAudioDeviceTest, VolumePanAndMuteReachThePlayingSourceAtOnceLoopAndPitchWait) {
  const VoiceId v = device->Play(Clip("theme", 10), {.volume = 0.5f, .pan = -0.5f, .loop = true});
  EXPECT_EQ(out->sources.at(v).gains, (StereoGains{0.5f, 0.25f}));
  device->Update(v, {.volume = 0.8f, .pitch = 3, .pan = 0.25f, .loop = false});
  EXPECT_EQ(out->sources.at(v).gains, (StereoGains{0.6f, 0.8f}));
  device->Update(v, {.volume = 0.8f, .mute = true});
  EXPECT_EQ(out->sources.at(v).gains, (StereoGains{0, 0}));
  // While paused the voice has no source; it resumes with its latest gains, its first loop and pitch.
  device->Pause(v);
  device->Update(v, {.volume = 1, .pan = 1});
  device->Resume(v);
  EXPECT_EQ(out->sources.at(v).gains, (StereoGains{0, 1}));
  EXPECT_EQ(out->sources.at(v).pitch, 1.0f);
  EXPECT_TRUE(out->sources.at(v).loop);
  out->now += 30;
  EXPECT_TRUE(device->IsPlaying(v)) << "still looping";
}

// A browser's sound cannot start before the player's first tap: the voices started before then
// are started again when it can, each where its time says; those over by then, or paused, not.
TEST_F(ClipPlayerAudioDeviceTest, RestartStartsTheSoundingVoicesWhereTheirTimeSays) {
  const VoiceId music = device->Play(Clip("theme", 4), {.loop = true});
  const VoiceId click = device->Play(Clip("click", 0.2f), {});
  const VoiceId paused = device->Play(Clip("hint", 4), {});
  const VoiceId slow = device->Play(Clip("slow", 8), {.pitch = 0.5f});
  device->Pause(paused);
  out->now += 5;
  out->starts.clear();
  device->Restart();
  std::map<VoiceId, double> started;
  for (const auto& [voice, source] : out->starts) started[voice] = source.offset;
  EXPECT_EQ(started.size(), 2u);
  EXPECT_NEAR(started[music], 1.0, 1e-9);
  EXPECT_NEAR(started[slow], 2.5, 1e-9);
  EXPECT_FALSE(started.contains(click));
  EXPECT_FALSE(started.contains(paused));
  EXPECT_TRUE(device->IsPlaying(music));
}

TEST_F(ClipPlayerAudioDeviceTest, AClipOrSourceThePlayerRefusesGivesNoVoiceAndALogLine) {
  EXPECT_EQ(device->Play(nullptr, {}), 0u);
  EXPECT_EQ(device->Play(Clip("empty", 0), {}), 0u);
  EXPECT_TRUE(h.log().Texts().empty());
  out->refuseUploads = true;
  EXPECT_EQ(device->Play(Clip("odd", 1), {}), 0u);
  out->refuseUploads = false;
  out->refuseStarts = true;
  EXPECT_EQ(device->Play(Clip("late", 1), {}), 0u);
  EXPECT_EQ(h.log().Texts(), (std::vector<std::string>{"Audio: cannot prepare odd for the sound output",
                                                       "Audio: cannot play late"}));
}

// The gains every device plays a voice at: the far side turned down by the pan, both sides by
// the volume; muted is silent.
TEST(StereoGains, PanTurnsTheFarSideDownAndVolumeBoth) {
  struct Case {
    eng::VoiceSettings settings;
    StereoGains gains;
  };
  const Case cases[] = {
      {{}, {1, 1}},
      {{.pan = 1}, {0, 1}},
      {{.pan = -0.25f}, {1, 0.75f}},
      {{.volume = 0.5f, .pan = 0.5f}, {0.25f, 0.5f}},
      {{.volume = 2, .pan = -3}, {1, 0}},  // clamped
      {{.volume = -1}, {0, 0}},
      {{.volume = 1, .mute = true}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.settings.volume << " " << c.settings.pan << " " << c.settings.mute);
    EXPECT_EQ(StereoGains::Of(c.settings), c.gains);
  }
}

}  // namespace
