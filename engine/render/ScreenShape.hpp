// ScreenShape: the shape the running scene asks of the game's screen, one per engine.
//
// The screen is the letterbox of the canvas's 9:16 shape (Letterbox.hpp) unless something shown
// asks for the whole window (FillWindowWhileShown on the object): then the screen follows
// ScreenFill's rule. Requests are held by an owner each; the latest one still held is in force,
// and with none left the letterbox is back.
//
// Each backend reads the shape once a frame, at its start, and lays the screen out for it: the
// desktop's PollEvents and the page's canvas size before the frame's input, a windowless run
// (FollowFixedWindow) once the frame's taps are routed; so the frame's updates, layout and
// drawing all see one screen. A frame during which the shape changed was laid out for the old
// one: a backend that shows frames leaves it out (version() moved on since it laid out), and the
// next frame, drawn for the new shape, is shown.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Letterbox.hpp"

namespace eng {

class Engine;

class ScreenShape {
 public:
  explicit ScreenShape(Engine& engine);
  ~ScreenShape();
  ScreenShape(const ScreenShape&) = delete;
  ScreenShape& operator=(const ScreenShape&) = delete;

  // Asks for the whole window on `owner`'s behalf (again by the same owner: its new rule).
  void RequestFill(const void* owner, const ScreenFill& fill);
  // Gives `owner`'s request back; nothing if it holds none.
  void Release(const void* owner);

  // The rule in force: the latest request still held; none for the letterbox.
  std::optional<ScreenFill> fill() const;
  // Counts the changes of fill(); a backend remembers the count it laid the screen out for.
  unsigned long long version() const { return version_; }
  // The game screen inside a drawable area of that size, for the shape in force.
  Viewport Fit(int drawableW, int drawableH) const { return FitScreen(drawableW, drawableH, fill()); }

  // For a run with no window (headless): the engine's screen is the screen a window of this many
  // pixels would show, set now, and again early in the first frame after the shape changed (once
  // its taps are routed).
  void FollowFixedWindow(int drawableW, int drawableH);

 private:
  void FollowNow();

  Engine& engine_;
  std::vector<std::pair<const void*, ScreenFill>> requests_;
  unsigned long long version_ = 0;
  // FollowFixedWindow's window, its input-phase system and the version it laid out for.
  int fixedW_ = 0, fixedH_ = 0;
  int systemId_ = 0;
  unsigned long long followed_ = 0;
};

}  // namespace eng
