// SdlDesktop: the game's window wired to an engine. It opens the window, draws the
// engine's frames in memory (a SoftwareDrawDevice installed in the engine's DrawSystem: the same
// pixels as headless runs and screenshots) and shows what changed of each on the window (a
// WindowPresenter, chosen for the machine), keeps the engine's screen size equal to the
// game screen (letterboxed, or the whole window while the game asks for it: ScreenShape, read
// before each frame's events), and turns SDL's events into the engine's input. The frame loop calls
// PollEvents before each frame and Present after; a frame that changed nothing shows nothing.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "engine/desktop/SdlInput.hpp"
#include "engine/desktop/SdlWindow.hpp"
#include "engine/desktop/WindowPresenter.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"

namespace eng {

class Engine;

class SdlDesktop {
 public:
  // Opens the window and installs its draw device; nullptr and the reason in `error`.
  // `meanwhile`, if given, runs on a thread of its own while the window and its presenter are
  // made (most of a start-up's time, all of it in SDL's video calls, which stay on this thread):
  // it may use the engine, which the desktop touches only after it has returned. Its token is
  // stopped as soon as the window is open, so that work worth doing only while waiting for the
  // window can be left out. Whatever it throws is thrown here.
  // `device`, if given, is the device the window's frames are drawn in (one that `meanwhile` may
  // draw the first frame into); otherwise one is made.
  static std::unique_ptr<SdlDesktop> Open(
      Engine& engine, const WindowOptions& options, std::string& error,
      const std::function<void(std::stop_token windowOpen)>& meanwhile = {},
      std::unique_ptr<SoftwareDrawDevice> device = nullptr);
  ~SdlDesktop();
  SdlDesktop(const SdlDesktop&) = delete;
  SdlDesktop& operator=(const SdlDesktop&) = delete;

  // Handles every pending SDL event (input, resizes, closing the window).
  void PollEvents();
  // Shows what the frames drawn since the last call changed (nothing if nothing did).
  void Present();
  // Whether Present would show anything.
  bool HasChanges() const;
  // Shows the device's frame if it is of the game screen's size (a first frame drawn while the
  // window was being made, for a window that came out as asked); false, showing nothing, if not.
  bool PresentIfFits();
  // What shows the frames, for the log.
  std::string presenterName() const { return presenter_->name(); }

  SdlWindow& window() { return *window_; }
  SoftwareDrawDevice& device() { return *device_; }
  SdlInput& input() { return input_; }

 private:
  SdlDesktop(Engine& engine, std::unique_ptr<SdlWindow> window, std::unique_ptr<WindowPresenter> presenter,
             std::unique_ptr<SoftwareDrawDevice> device);
  void ApplyGeometry();
  // Lays the window's screen out for the shape the game asks for, if that changed; true if the
  // geometry did.
  bool FollowShape();
  // Whether the game asked for another shape since the screen was laid out (the frame just drawn
  // is then of the old one, and not shown).
  bool ShapePending() const;
  FrameView Frame() const;

  Engine& engine_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<WindowPresenter> presenter_;  // goes before the window
  std::unique_ptr<SoftwareDrawDevice> device_;
  SdlInput input_;
  unsigned long long shapeVersion_ = 0;  // the ScreenShape version the screen is laid out for
};

}  // namespace eng
