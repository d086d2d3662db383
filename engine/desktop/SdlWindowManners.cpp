/*
 * Looks after the window's fullscreen switch, its minimum size, the pausing of sounds while
 * minimised, and its placement between runs. The event filter only notes what happened in flags,
 * and Apply acts on them later, so Apply has to be called regularly. Restore reads a stored
 * placement and asks for fullscreen through the same flag, and Save writes the current one back.
 */
#include "engine/desktop/SdlWindowManners.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace eng {

namespace {

// Stored placements are looked up by these names, so a renamed key leaves the old value unread.
constexpr const char* kX = "window.x";
constexpr const char* kY = "window.y";
constexpr const char* kWidth = "window.width";
constexpr const char* kHeight = "window.height";
constexpr const char* kFullscreen = "window.fullscreen";
// Larger sides are no window of this game (a damaged settings file).
constexpr int kMaxSide = 16384;

bool IsMine(SDL_Window* window, const SDL_Event& e) {
  return e.type == SDL_WINDOWEVENT && SDL_GetWindowFromID(e.window.windowID) == window;
}

// The usable area of the display that shows the window's title bar area at (x, y), if one does.
bool DisplayUnder(int x, int y, int w, SDL_Rect& out) {
  const int n = SDL_GetNumVideoDisplays();
  for (int i = 0; i < n; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(i, &r) != 0) continue;
    // The top edge's middle, where the player would grab it.
    const SDL_Point p{x + w / 2, y + 8};
    // A window at x 100 and 540 wide is tested at x 370, so one that hangs partly off a display
    // still belongs to the display holding its middle.
    if (!SDL_PointInRect(&p, &r)) continue;
    // Without the panels and docks where the desktop says where they are.
    SDL_Rect usable;
    out = SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0 ? usable : r;
    return true;
  }
  return false;
}

}  // namespace

SdlWindowManners::SdlWindowManners(Engine& engine, SDL_Window* window) : engine_(engine), window_(window) {
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  // SDL keeps this pointer, so the object must stay at its address until the destructor removes
  // the filter. SDL has one such filter at a time, and setting another elsewhere would replace it.
  SDL_SetEventFilter(&SdlWindowManners::Filter, this);
}

SdlWindowManners::~SdlWindowManners() {
  // Removed first, so that SDL cannot call into an object that is going away. Sounds still paused
  // are then started again, as nothing else here would do it.
  SDL_SetEventFilter(nullptr, nullptr);
  if (soundsPaused_) ResumeSounds();
}

SDL_Point SdlWindowManners::FitOnDisplay(SDL_Point at, SDL_Point size, const SDL_Rect& bounds) {
  auto fit = [](int pos, int side, int start, int length) {
    // On a display from 0 to 1920, a window 540 wide at 1700 moves to 1380. If it is larger than
    // the display, the outer max wins and its left or top edge stays in view.
    return std::max(start, std::min(pos, start + length - side));
  };
  return {fit(at.x, size.x, bounds.x, bounds.w), fit(at.y, size.y, bounds.y, bounds.h)};
}

bool SdlWindowManners::IsFullscreenKey(const SDL_Event& e) {
  // Repeats are left out, so holding the key does not flip the window back and forth.
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  const SDL_Keycode k = e.key.keysym.sym;
  const Uint16 mod = e.key.keysym.mod;
  if (k == SDLK_F11) return true;
  const bool altOnly = (mod & KMOD_ALT) && !(mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_GUI));
  return altOnly && (k == SDLK_RETURN || k == SDLK_KP_ENTER);
}

// SDL calls this as an event is about to be queued, possibly from another thread, so it changes no
// window or sound itself. Returning 0 drops the event and 1 keeps it.
int SdlWindowManners::Filter(void* self, SDL_Event* e) {
  auto* m = static_cast<SdlWindowManners*>(self);
  if (IsFullscreenKey(*e)) {
    m->toggleWanted_ = true;
    return 0;  // the game does not see it
  }
  if (IsMine(m->window_, *e)) {
    if (e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
        (e->window.data1 < kMinWidth || e->window.data2 < kMinHeight))
      m->tooSmall_ = true;
    if (e->window.event == SDL_WINDOWEVENT_MINIMIZED) m->minimised_ = true;
    if (e->window.event == SDL_WINDOWEVENT_RESTORED || e->window.event == SDL_WINDOWEVENT_SHOWN ||
        e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_MAXIMIZED)
      m->minimised_ = false;
  }
  return 1;
}

void SdlWindowManners::Apply() {
  if (toggleWanted_) {
    // Cleared before the attempt, so a switch that fails is tried once and not again on each call.
    toggleWanted_ = false;
    ToggleFullscreen();
  }
  if (tooSmall_) {
    // Without a window manager that keeps to the minimum (or one that lets it go), the window
    // grows back to it.
    tooSmall_ = false;
    // The size is read afresh, since it may have changed after the event and the toggle above may
    // have made the window fullscreen.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (!fullscreen() && (w < kMinWidth || h < kMinHeight))
      SDL_SetWindowSize(window_, std::max(w, kMinWidth), std::max(h, kMinHeight));
  }
  // soundsPaused_ lets each change act once. A window minimised and shown again between two calls
  // leaves the sounds alone.
  if (minimised_ && !soundsPaused_) PauseSounds();
  if (!minimised_ && soundsPaused_) ResumeSounds();
}

bool SdlWindowManners::fullscreen() const {
  // SDL's desktop fullscreen flag contains the bit of plain fullscreen, so this is true for either
  // kind.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindowManners::ToggleFullscreen() {
  const bool to = !fullscreen();
  if (to) {
    // Taken before the switch, because afterwards SDL would report the fullscreen size. Save also
    // uses this placement while the window is fullscreen.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    windowed_.placed = true;
  }
  if (SDL_SetWindowFullscreen(window_, to ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("The window could not switch to ") + (to ? "fullscreen" : "a window") + ": " +
                 SDL_GetError());
    return;
  }
  if (!to && windowed_.placed) {
    // Back where it was: not every window manager (nor none at all) puts it back by itself.
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  Log::Info(to ? "Window: fullscreen" : "Window: back to a window");
}

void SdlWindowManners::PauseSounds() {
  soundsPaused_ = true;
  paused_.clear();
  for (AudioSource* s : engine_.FindObjectsOfType<AudioSource>(true))
    if (s->isPlaying()) {
      // Only sources playing now are remembered, so one the game had paused itself is not started
      // by ResumeSounds.
      s->Pause();
      paused_.emplace_back(s);
    }
  Log::Info("Window minimised: " + std::to_string(paused_.size()) + " sounds paused");
}

void SdlWindowManners::ResumeSounds() {
  soundsPaused_ = false;
  for (auto& s : paused_)
    if (AudioSource* a = s.get()) a->UnPause();
  if (!paused_.empty()) Log::Info("Window shown again: the sounds go on");
  paused_.clear();
}

bool SdlWindowManners::Read(const SettingsStore& store, WindowPlacement& out) {
  if (!store.HasKey(kWidth) || !store.HasKey(kHeight)) return false;
  const int w = store.GetInt(kWidth), h = store.GetInt(kHeight);
  // Sizes of 0, below 0 or above 16384 reject the whole placement and leave `out` untouched. A
  // size that is merely small is raised to the minimum below.
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  out.width = std::max(w, kMinWidth);
  out.height = std::max(h, kMinHeight);
  // A position needs both coordinates. Without them the size is still used and Restore leaves the
  // window where it is.
  out.placed = store.HasKey(kX) && store.HasKey(kY);
  out.x = store.GetInt(kX);
  out.y = store.GetInt(kY);
  out.fullscreen = store.GetInt(kFullscreen) != 0;
  return true;
}

void SdlWindowManners::Write(SettingsStore& store, const WindowPlacement& p) {
  store.SetInt(kWidth, p.width);
  store.SetInt(kHeight, p.height);
  store.SetInt(kX, p.x);
  store.SetInt(kY, p.y);
  store.SetInt(kFullscreen, p.fullscreen ? 1 : 0);
}

void SdlWindowManners::Restore(const SettingsStore& store, bool keepSize) {
  WindowPlacement p;
  if (!Read(store, p)) return;
  if (!keepSize) SDL_SetWindowSize(window_, p.width, p.height);
  int w = 0, h = 0;
  // Read back, because the window may not have the stored size: keepSize skips setting it, and the
  // system may grant another.
  SDL_GetWindowSize(window_, &w, &h);
  // If no display shows that spot any more, such as after a monitor was unplugged, the stored
  // position is ignored.
  if (SDL_Rect display; p.placed && DisplayUnder(p.x, p.y, w, display)) {
    const SDL_Point at = FitOnDisplay({p.x, p.y}, {w, h}, display);
    SDL_SetWindowPosition(window_, at.x, at.y);
  }
  // Only asks for the switch. The next Apply makes it and first records the placement just
  // restored, so leaving fullscreen returns to it.
  if (p.fullscreen && !keepSize) toggleWanted_ = !fullscreen();
}

void SdlWindowManners::Save(SettingsStore& store) const {
  WindowPlacement p;
  p.fullscreen = fullscreen();
  if (p.fullscreen && windowed_.placed) {
    // The copy overwrites the flag, so it is set again: the next start opens fullscreen with the
    // windowed size and position behind it.
    p = windowed_;
    p.fullscreen = true;
  } else {
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
  }
  // Without a usable size nothing is written, and the placement stored earlier stays.
  if (p.width <= 0 || p.height <= 0) return;
  Write(store, p);
}

}  // namespace eng
