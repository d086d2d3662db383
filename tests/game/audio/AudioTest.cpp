// The named sound registry and the clip player.
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioDevice.hpp"
#include "game/audio/Audio.hpp"
#include "game/audio/SoundManager.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

// Makes a silent clip of a given length: 0.5 seconds at 8000 samples a second is 4000 zeros. The
// name identifies it in the device's records, and the length decides when playback ends.
std::shared_ptr<eng::AudioClip> Clip(const std::string& name, float seconds = 0.5f) {
  return eng::AudioClip::FromSamples(name, std::vector<int16_t>(static_cast<size_t>(seconds * 8000), 0), 8000,
                                     1);
}

class AudioTest : public ::testing::Test {
 protected:
  // Keeps the object inactive until the list is filled, so the registry's start-up finds its
  // sounds in place.
  game::Audio* MakeRegistry(std::vector<game::Sound> sounds) {
    eng::GameObject* g = h.Create("Audio");
    g->SetActive(false);
    auto* a = g->AddComponent<game::Audio>();
    a->sounds = std::move(sounds);
    g->SetActive(true);
    return a;
  }
  // Counts starts, not sounding voices: a clip restarted while it plays counts twice.
  int Plays(const std::string& clip) {
    int n = 0;
    for (auto& r : device->Calls(eng::RecordingAudioDevice::Call::Play)) n += r.clip == clip;
    return n;
  }

  testing_support::Harness h;
  std::shared_ptr<eng::RecordingAudioDevice> device = std::make_shared<eng::RecordingAudioDevice>();
  // Declared last, so it is destroyed first and the device is uninstalled while the device and
  // harness still exist.
  testing_support::ScopedService<eng::AudioDevice> installedDevice{device};
};

// The last two values of a sound reach its source as loop flag and pan. The two clicks differ in
// clip and pan, so the record shows which entry was chosen: pan -1 means the first. The theme
// starts without being asked for.
TEST_F(AudioTest, ThemeStartsAndFirstOfDuplicateNamesPlays) {
  game::Audio* a = MakeRegistry({{Clip("theme"), "Theme", 0.5f, 1, {}, true, 0},
                                 {Clip("first"), "click", 1, 1, {}, false, -1},
                                 {Clip("second"), "click", 1, 1, {}, false, 1}});
  h.Step();
  EXPECT_EQ(Plays("theme"), 1);
  ASSERT_TRUE(a->sounds[0].source);
  EXPECT_TRUE(a->sounds[0].source->loop);
  a->Play("click");
  EXPECT_EQ(Plays("first"), 1);
  EXPECT_EQ(Plays("second"), 0);
  auto rec = device->Calls(eng::RecordingAudioDevice::Call::Play).back();
  EXPECT_FLOAT_EQ(rec.settings.pan, -1.0f);
}

TEST_F(AudioTest, NamesAreCaseSensitiveAndAMissIsAWarning) {
  game::Audio* a = MakeRegistry({{Clip("click"), "click", 1, 1, {}, false, 0}});
  h.Step();
  a->Play("Click");
  EXPECT_EQ(Plays("click"), 0);
  // Stops the test here if nothing was logged, since back() on an empty list is undefined.
  ASSERT_FALSE(h.log().Lines().empty());
  EXPECT_EQ(h.log().Lines().back().text, "NET TAKOGO AUDIO BLIN");
  EXPECT_EQ(h.log().Lines().back().level, eng::LogLevel::Warning);
}

TEST_F(AudioTest, PlayingTwiceRestartsInsteadOfOverlapping) {
  game::Audio* a = MakeRegistry({{Clip("click"), "click", 1, 1, {}, false, 0}});
  h.Step();
  a->Play("click");
  a->Play("click");
  EXPECT_EQ(Plays("click"), 2);
  // Two starts but one voice: the second Play cut off the first rather than sounding over it.
  EXPECT_EQ(device->Sounding("click"), 1);
}

TEST_F(AudioTest, ASecondRegistryInALaterSceneRemovesItselfAndThemeIsNotRestarted) {
  // Both scenes use this loader, so loading the second brings in a registry of its own beside the
  // one that survived the first.
  auto scene = [](eng::Engine& e, std::string&) {
    auto root = e.CreateDetached("Audio");
    auto* a = root->AddComponent<game::Audio>();
    a->sounds = {{Clip("theme"), "Theme", 1, 1, {}, true, 0}};
    return std::vector<std::shared_ptr<eng::GameObject>>{root};
  };
  h.engine().RegisterScene(0, scene);
  h.engine().RegisterScene(1, scene);
  h.engine().LoadScene(0);
  h.Step(2);
  game::Audio* first = game::Audio::Of(h.engine());
  h.engine().LoadScene(1);
  h.Step(2);
  EXPECT_EQ(game::Audio::Of(h.engine()), first);
  // Counted over both scenes, so a restart by either registry would make it 2.
  EXPECT_EQ(Plays("theme"), 1);
  EXPECT_EQ(h.engine().FindObjectsOfType<game::Audio>(true).size(), 1u);
  // The list has one sound and so one source; the second registry must not have added its own to
  // the survivor.
  EXPECT_EQ(first->gameObject().GetComponents<eng::AudioSource>().size(), 1u) << "no sources added";
}

TEST_F(AudioTest, SoundManagerPlaysACopyNextFrameAndRemovesItAfterTheClip) {
  eng::GameObject* tmpl = h.Create("SourceTemplate");
  tmpl->SetActive(false);
  auto* src = tmpl->AddComponent<eng::AudioSource>();
  src->playOnAwake = false;
  eng::GameObject* g = h.Create("SoundManager");
  g->SetActive(false);
  auto* sm = g->AddComponent<game::SoundManager>();
  sm->templateSource = src;
  g->SetActive(true);
  h.Step();
  // Taken after the template and manager exist, so that any further root is a playing copy.
  const size_t roots = h.engine().Roots().size();
  sm->PlaySound(Clip("pop", 0.25f), 0.0f, false);
  EXPECT_EQ(Plays("pop"), 0) << "a delay of 0 waits for the next frame";
  h.Step();
  EXPECT_EQ(Plays("pop"), 1);
  ASSERT_EQ(h.engine().Roots().size(), roots + 1) << "the copy is a root of its own";
  // The newest root comes last, which makes this the copy just created.
  eng::GameObject* copy = h.engine().Roots().back();
  EXPECT_NE(copy, tmpl);
  ASSERT_NE(copy->GetComponent<eng::AudioSource>(), nullptr);
  EXPECT_EQ(copy->GetComponent<eng::AudioSource>()->clip->name(), "pop");
  EXPECT_FALSE(tmpl->activeSelf()) << "the template itself never plays";
  // 0.3 seconds outlasts the 0.25 second clip, so the copy must be gone and the root count back at
  // its baseline.
  h.StepSeconds(0.3f);
  EXPECT_EQ(h.engine().Roots().size(), roots) << "the copy goes after the clip";
}

TEST_F(AudioTest, MuteAppliesToLaterCopiesAndLeavesPlayingOnesAlone) {
  eng::GameObject* tmpl = h.Create("SourceTemplate");
  tmpl->SetActive(false);
  auto* src = tmpl->AddComponent<eng::AudioSource>();
  src->playOnAwake = false;
  auto* sm = h.Create("SoundManager")->AddComponent<game::SoundManager>();
  sm->templateSource = src;
  h.Step();
  // Reads the mute flag recorded with the latest start, so it must be called before another clip
  // begins.
  auto mutedOfLastPlay = [&] {
    return device->Calls(eng::RecordingAudioDevice::Call::Play).back().settings.mute;
  };
  // Looping keeps this copy alive through the later steps, so its state can still be read after
  // Mute.
  sm->PlaySound(Clip("loop"), 0.0f, true);
  h.Step();
  ASSERT_EQ(Plays("loop"), 1);
  EXPECT_FALSE(mutedOfLastPlay());
  // Fetched before the next PlaySound, while the looping copy is still the last root.
  eng::AudioSource* playing = h.engine().Roots().back()->GetComponent<eng::AudioSource>();
  sm->Mute();
  sm->PlaySound(Clip("pop"), 0.0f, false);
  h.Step();
  // Makes sure the latest record is the pop; otherwise the check below would read the loop's flag.
  ASSERT_EQ(Plays("pop"), 1);
  EXPECT_TRUE(mutedOfLastPlay()) << "a copy made after Mute is silent";
  EXPECT_FALSE(playing->mute) << "a copy made before keeps its state";
  sm->Unmute();
  sm->PlaySound(Clip("pop"), 0.0f, false);
  h.Step();
  EXPECT_FALSE(mutedOfLastPlay()) << "and one made after Unmute sounds again";
}

}  // namespace
