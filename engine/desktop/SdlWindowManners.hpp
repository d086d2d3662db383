// SdlWindowManners: what the desktop window does beyond showing the game.
//   - It cannot be made smaller than kMinWidth x kMinHeight points: there the letterboxed game
//     screen is 360 x 640 and its smallest controls are still a finger wide.
//   - F11 and Alt+Enter switch between the window and the whole screen (the desktop's
//     fullscreen, at the screen's own size: the game is letterboxed in it as in a window).
//     Those keys go no further.
//   - Its size and position are kept in the settings store (keys "window.x", "window.y",
//     "window.width", "window.height", "window.fullscreen") when the game ends, and come back at
//     the next start, unless the command line asked for a size. A kept place that no display
//     shows any more is not used (the window opens centred, at the kept size).
//   - While it is minimised every sound that was playing stands still (music included), and
//     goes on from there when the window is shown again.
// SDL's events are watched and filtered on the way into SDL's queue; what they ask for is done
// in Apply, called once a frame after the events were read.
#pragma once

#include <SDL_rect.h>

#include <vector>

#include "engine/core/Ref.hpp"

struct SDL_Window;
union SDL_Event;

namespace eng {

class Engine;
class SettingsStore;
class AudioSource;

struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false;
  bool placed = false;  // x and y were kept
};

class SdlWindowManners {
 public:
  static constexpr int kMinWidth = 360;
  static constexpr int kMinHeight = 640;

  SdlWindowManners(Engine& engine, SDL_Window* window);
  ~SdlWindowManners();
  SdlWindowManners(const SdlWindowManners&) = delete;
  SdlWindowManners& operator=(const SdlWindowManners&) = delete;

  // Puts the window where `store` kept it (nothing kept: as it is); `keepSize` leaves the size
  // the command line asked for.
  void Restore(const SettingsStore& store, bool keepSize);
  // Writes where the window is into `store` (the size before fullscreen, when fullscreen).
  void Save(SettingsStore& store) const;
  // Does what the events since the last call asked for (fullscreen, pausing the sounds).
  void Apply();

  bool fullscreen() const;
  bool minimised() const { return minimised_; }

  // The kept placement in `store`, if any (sizes below the minimum are raised to it).
  static bool Read(const SettingsStore& store, WindowPlacement& out);
  static void Write(SettingsStore& store, const WindowPlacement& p);
  // F11, or Enter / keypad Enter with Alt and no other modifier, going down (no repeat).
  static bool IsFullscreenKey(const SDL_Event& e);
  // Where a window of `size` kept at `at` goes on a display of `bounds`: where it was if it fits
  // there, otherwise moved in just far enough to be seen whole (its top-left corner first when
  // it is larger than the display), so a window kept at the bottom of the screen and opened larger
  // does not hang off it.
  static SDL_Point FitOnDisplay(SDL_Point at, SDL_Point size, const SDL_Rect& bounds);

 private:
  static int Filter(void* self, SDL_Event* e);
  void ToggleFullscreen();
  void PauseSounds();
  void ResumeSounds();

  Engine& engine_;
  SDL_Window* window_;
  bool toggleWanted_ = false, tooSmall_ = false;
  bool minimised_ = false, soundsPaused_ = false;
  WindowPlacement windowed_;  // the window's place before fullscreen
  std::vector<Ref<AudioSource>> paused_;
};

}  // namespace eng
