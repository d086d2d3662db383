// The window's manners (SDL's dummy video driver: no display needed): the minimum size, the
// fullscreen keys, the place kept in the settings store, and the sounds paused while minimised.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/RecordingAudioDevice.hpp"
#include "engine/core/Engine.hpp"
#include "engine/desktop/SdlWindow.hpp"
#include "engine/desktop/SdlWindowManners.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "tests/engine/desktop/DummyVideoFixture.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

using eng::SdlWindowManners;

// The event starts zeroed, so fields not set here, such as the window ID, are 0. A nonzero
// `repeat` is how SDL marks the key-downs it sends while a key is held.
SDL_Event KeyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

TEST(WindowManners, FullscreenKeysAreF11AndAltEnterOnly) {
  const struct {
    SDL_Event e;
    bool toggles;
  } rows[] = {
      {KeyDown(SDLK_F11), true},
      {KeyDown(SDLK_RETURN, KMOD_LALT), true},
      {KeyDown(SDLK_KP_ENTER, KMOD_RALT), true},
      {KeyDown(SDLK_RETURN), false},
      {KeyDown(SDLK_RETURN, KMOD_LALT | KMOD_LCTRL), false},
      {KeyDown(SDLK_F11, KMOD_NONE, 1), false},  // held
      {KeyDown(SDLK_F10), false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(SDL_GetKeyName(r.e.key.keysym.sym));
    EXPECT_EQ(SdlWindowManners::IsFullscreenKey(r.e), r.toggles);
  }
}

TEST(WindowManners, ThePlaceIsKeptAndABadOneIsNotUsed) {
  auto store = eng::SettingsStore::InMemory();
  eng::WindowPlacement p;
  EXPECT_FALSE(SdlWindowManners::Read(*store, p)) << "nothing kept on a first start";
  // The size, position and both flags are written away from what an empty placement would
  // plausibly hold, so the checks below show that each field makes the round trip.
  SdlWindowManners::Write(*store, {40, 60, 700, 1200, true, true});
  ASSERT_TRUE(SdlWindowManners::Read(*store, p));
  EXPECT_EQ(p.x, 40);
  EXPECT_EQ(p.y, 60);
  EXPECT_EQ(p.width, 700);
  EXPECT_EQ(p.height, 1200);
  EXPECT_TRUE(p.fullscreen);
  EXPECT_TRUE(p.placed);
  // Each row overwrites only the width and height in the same store; the position written above
  // stays. 100x100 is accepted but raised to the minimum, while a zero, negative or huge side
  // makes Read return false. One bad side is enough: 500 wide is refused because of its height of
  // 99999.
  const struct {
    int w, h;
    bool used;
    int expectW, expectH;
  } sizes[] = {{100, 100, true, SdlWindowManners::kMinWidth, SdlWindowManners::kMinHeight},
               {0, 900, false, 0, 0},
               {-5, 900, false, 0, 0},
               {500, 99999, false, 0, 0}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    store->SetInt("window.width", s.w);
    store->SetInt("window.height", s.h);
    eng::WindowPlacement q;
    EXPECT_EQ(SdlWindowManners::Read(*store, q), s.used);
    // After a refusal only the return value is checked, so nothing is promised here about what `q`
    // then holds.
    if (!s.used) continue;
    EXPECT_EQ(glm::ivec2(q.width, q.height), glm::ivec2(s.expectW, s.expectH));
  }
}

TEST(WindowManners, AKeptPlaceThatWouldHangOffTheDisplayMovesInJustEnough) {
  const SDL_Rect display{0, 0, 1400, 2000};
  const struct {
    SDL_Point at, size, expected;
  } rows[] = {
      {{430, 520}, {540, 960}, {430, 520}},   // fits: where it was
      {{430, 520}, {1080, 1920}, {320, 80}},  // opened larger: moved in
      {{-50, -10}, {540, 960}, {0, 0}},       // above and left of the display
      {{100, 100}, {1600, 2200}, {0, 0}},     // larger than the display: its corner shown
  };
  // The furthest a window may start is the display's far edge less the window's size: 1400 - 1080
  // = 320 and 2000 - 1920 = 80, so {430, 520} becomes {320, 80}. For 1600x2200 that limit is
  // negative, and the display's left and top edges win, giving {0, 0}.
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.size.x) + "x" + std::to_string(r.size.y));
    const SDL_Point got = SdlWindowManners::FitOnDisplay(r.at, r.size, display);
    EXPECT_EQ(glm::ivec2(got.x, got.y), glm::ivec2(r.expected.x, r.expected.y));
  }
  // The display's own origin counts: its right edge is 1920 + 1280 = 3200, so x is 3200 - 540 =
  // 2660, and y is 1024 - 960 = 64.
  const SDL_Point second = SdlWindowManners::FitOnDisplay({3000, 900}, {540, 960}, {1920, 0, 1280, 1024});
  EXPECT_EQ(glm::ivec2(second.x, second.y), glm::ivec2(2660, 64)) << "a display right of the first";
}

class WindowMannersWindow : public desktop_test::DummyVideoFixture {
 protected:
  void SetUp() override {
    std::string error;
    window_ = eng::SdlWindow::Open(HiddenWindow(540, 960), error);
    ASSERT_NE(window_, nullptr) << error;
  }
  // Empties the whole queue after pushing, so `seen_` gathers what the game would still receive.
  // An event held back before the queue never appears there. `seen_` is not cleared between calls.
  void Push(SDL_Event e) {
    SDL_PushEvent(&e);
    SDL_Event drained;
    while (SDL_PollEvent(&drained)) seen_.push_back(drained);
  }
  // Sends the notification alone: the window's real size or state is not changed by it, so a test
  // that needs both must also call SDL. The window ID ties the event to the fixture's window.
  void Window(Uint8 event, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_->window());
    e.window.event = event;
    e.window.data1 = a;
    e.window.data2 = b;
    Push(e);
  }

  // Members are destroyed in reverse order: the window goes first, then the installed audio
  // service, and the engine last. `audio_` must stay above `installedAudio_`, which is initialised
  // from it.
  eng::Engine engine_;
  std::shared_ptr<eng::RecordingAudioDevice> audio_ = std::make_shared<eng::RecordingAudioDevice>();
  testing_support::ScopedService<eng::AudioDevice> installedAudio_{audio_};
  std::unique_ptr<eng::SdlWindow> window_;
  std::vector<SDL_Event> seen_;
};

TEST_F(WindowMannersWindow, TheFullscreenKeysStayWithTheWindowAndTheMinimumHolds) {
  SdlWindowManners manners(engine_, window_->window());
  int w = 0, h = 0;
  // Read before any Apply, so the constructor itself must have set the minimum.
  SDL_GetWindowMinimumSize(window_->window(), &w, &h);
  EXPECT_EQ(w, SdlWindowManners::kMinWidth);
  EXPECT_EQ(h, SdlWindowManners::kMinHeight);
  Push(KeyDown(SDLK_F11));
  Push(KeyDown(SDLK_a));
  ASSERT_EQ(seen_.size(), 1u) << "F11 does not reach the game's input";
  EXPECT_EQ(seen_[0].key.keysym.sym, SDLK_a);
  // A window made smaller than the minimum behind the window manager's back grows back.
  SDL_SetWindowSize(window_->window(), 200, 300);
  Window(SDL_WINDOWEVENT_SIZE_CHANGED, 200, 300);
  manners.Apply();
  SDL_GetWindowSize(window_->window(), &w, &h);
  EXPECT_GE(w, SdlWindowManners::kMinWidth);
  EXPECT_GE(h, SdlWindowManners::kMinHeight);
}

TEST_F(WindowMannersWindow, SoundsStandStillWhileMinimisedAndGoOnAfter) {
  // One second of mono silence, 44100 samples at 44100 Hz, shared by both sources.
  auto clip = eng::AudioClip::FromSamples("Theme", std::vector<int16_t>(44100, 0), 44100, 1);
  auto* music = engine_.CreateObject("Music")->AddComponent<eng::AudioSource>();
  music->playOnAwake = false;
  music->clip = clip;
  music->loop = true;
  auto* quiet = engine_.CreateObject("Quiet")->AddComponent<eng::AudioSource>();
  quiet->playOnAwake = false;
  quiet->clip = clip;
  music->Play();
  SdlWindowManners manners(engine_, window_->window());
  Window(SDL_WINDOWEVENT_MINIMIZED);
  manners.Apply();
  EXPECT_TRUE(manners.minimised());
  EXPECT_FALSE(music->isPlaying());
  ASSERT_EQ(audio_->Calls(eng::RecordingAudioDevice::Call::Pause).size(), 1u) << "only what was playing";
  // A second Apply with no new event must not pause again, so the count stays at 1.
  manners.Apply();
  EXPECT_EQ(audio_->Calls(eng::RecordingAudioDevice::Call::Pause).size(), 1u);
  Window(SDL_WINDOWEVENT_RESTORED);
  manners.Apply();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(quiet->isPlaying()) << "a sound that was not playing stays silent";
  EXPECT_EQ(audio_->Calls(eng::RecordingAudioDevice::Call::Resume).size(), 1u);
}

TEST_F(WindowMannersWindow, SaveWritesWhereTheWindowIsAndRestorePutsItBack) {
  auto store = eng::SettingsStore::InMemory();
  {
    // The inner scope ends this object before `again` is made for the same window.
    SdlWindowManners manners(engine_, window_->window());
    SDL_SetWindowSize(window_->window(), 600, 1000);
    manners.Save(*store);
  }
  eng::WindowPlacement p;
  ASSERT_TRUE(SdlWindowManners::Read(*store, p));
  EXPECT_EQ(glm::ivec2(p.width, p.height), glm::ivec2(600, 1000));
  EXPECT_FALSE(p.fullscreen);
  // Back to the opening size, so that 600x1000 below can only come from Restore.
  SDL_SetWindowSize(window_->window(), 540, 960);
  SdlWindowManners again(engine_, window_->window());
  again.Restore(*store, /*keepSize=*/false);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->window(), &w, &h);
  EXPECT_EQ(glm::ivec2(w, h), glm::ivec2(600, 1000));
}

}  // namespace
