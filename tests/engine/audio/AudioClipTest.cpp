/*
 * Checks loading sounds from the content folder and setting them on an audio source. Small WAV
 * files are written into the fixture's folders and loaded by a path without extension; the tests
 * then compare the decoded format, the sharing of a held clip, and the log line of a failed load.
 * The last test goes through the type's field table, as a scene file's JSON would, and tells a
 * missing sound from a value of the wrong type.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "tests/engine/audio/AudioTestSupport.hpp"

using audio_test::MakeWav;
using audio_test::WriteFile;
using eng::AudioClip;

class AudioClipTest : public audio_test::AudioTest {};

TEST_F(AudioClipTest, WavFilesDecodeWithTheirRateChannelsAndLength) {
  struct Case {
    int rate, channels, bits, frames;
    float seconds;
    int16_t secondSample;  // the file's second sample as 16 bits
  };
  const Case cases[] = {
      {22050, 1, 16, 11025, 0.5f, 1},
      {44100, 2, 16, 22050, 0.5f, 1},
      {8000, 1, 8, 12000, 1.5f, 256},  // 8-bit sample 129 is one step above silence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate * 10 + c.bits);
    WriteFile(content() / "sounds/fx/tone.wav", MakeWav(c.rate, c.channels, c.bits, c.frames));
    // Each case overwrites the same file. The clip of the previous case was released at the end of
    // its loop pass, so this load has to decode the new bytes and not share the old clip.
    auto clip = AudioClip::Load("sounds/fx/tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frames(), size_t(c.frames));
    // Length is frames over rate, whatever the channel count: 22050 stereo frames at 44100 give
    // 0.5 s, though the file holds 44100 samples.
    EXPECT_FLOAT_EQ(clip->length(), c.seconds);
    // In the stereo case this is the right channel of the first frame. For 8 bits, silence is 128,
    // so 129 becomes (129 - 128) * 256 = 256.
    EXPECT_EQ(clip->samples()[1], c.secondSample);
  }
}

TEST_F(AudioClipTest, ALoadedClipIsSharedWhileHeld) {
  auto first = MakeClip("click", 0.1f);
  ASSERT_TRUE(first);
  EXPECT_EQ(AudioClip::Load("sounds/click"), first);
}

TEST_F(AudioClipTest, BadPathsAndFilesGiveNoClipAndALogLine) {
  WriteFile(content() / "sounds/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  WriteFile(content() / "sounds/music.ogg", {'O', 'g', 'g', 'S'});
  // A valid WAV, so "../outside" cannot fail because of its contents; the line expected for it
  // comes from the path lookup.
  WriteFile(h.tempDir() / "outside.wav", MakeWav(8000, 1, 16, 80));
  struct Case {
    std::string path;
    std::string logStart;
  };
  const Case cases[] = {
      {"sounds/nothing", "AudioClip: no sound at \"sounds/nothing\""},
      {"sounds/broken", "AudioClip: cannot decode broken"},
      {"sounds/music", "AudioClip: cannot decode sounds/music.ogg"},
      {"../outside", "Resources: no file at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Drops the lines of the case before, so the count below covers this load alone.
    h.log().Clear();
    EXPECT_EQ(AudioClip::Load(c.path), nullptr);
    const auto lines = h.log().Texts();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with(c.logStart)) << lines[0];
  }
}

namespace {

// Collects errors for the test to read and runs deferred work at once, so a field has its final
// value when its read returns.
class FakeLoadContext : public eng::LoadContext {
 public:
  std::vector<std::string> errors;
  void Error(const std::string& message) override { errors.push_back(message); }
  void Defer(std::function<void()> fn) override { fn(); }
  eng::GameObject* ResolvePath(const std::string&) override { return nullptr; }
  eng::GameObject* LoadTemplate(const std::string&) override { return nullptr; }
  const eng::Json* Include(const eng::Json&) override { return nullptr; }
};

}  // namespace

TEST_F(AudioClipTest, SceneFilesSetAnAudioSourceByFieldName) {
  auto clip = MakeClip("theme");
  const eng::TypeInfo* type = &eng::TypeOf<eng::AudioSource>();
  auto* source = h.Create("music")->AddComponent<eng::AudioSource>();
  FakeLoadContext ctx;
  const eng::Json fields = {{"clip", "sounds/theme"}, {"volume", 0.4}, {"pitch", 1.2},        {"loop", true},
                            {"panStereo", -0.5},      {"mute", true},  {"playOnAwake", false}};
  for (auto& [name, value] : fields.items()) {
    const eng::FieldInfo* f = type->FindField(name);
    ASSERT_NE(f, nullptr) << name;
    f->read(*source, value, ctx);
  }
  EXPECT_EQ(source->clip, clip);
  EXPECT_FLOAT_EQ(source->volume, 0.4f);
  EXPECT_FLOAT_EQ(source->pitch, 1.2f);
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->panStereo, -0.5f);
  EXPECT_TRUE(source->mute);
  EXPECT_FALSE(source->playOnAwake);
  for (const char* op : {"Play", "Stop", "Pause", "UnPause"})
    EXPECT_NE(type->FindOperation(op), nullptr) << op;

  type->FindField("clip")->read(*source, nullptr, ctx);
  EXPECT_EQ(source->clip, nullptr);
  type->FindField("clip")->read(*source, "sounds/missing", ctx);
  EXPECT_EQ(source->clip, nullptr) << "a missing sound leaves the field empty";
  // Holds for the reads so far: neither null nor a missing sound is an error to the context. A
  // number in place of a path is one, as the next read shows.
  EXPECT_TRUE(ctx.errors.empty());
  type->FindField("clip")->read(*source, 5, ctx);
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_EQ(ctx.errors[0], "expected a sound path, found an integer");
}
