// SdlDesktop: the game's window wired to an engine. It opens the window, draws the
// engine's frames into it (an SdlDrawDevice installed in the engine's DrawSystem), keeps the
// engine's screen size equal to the letterboxed game screen, and turns SDL's events into
// the engine's input. The frame loop calls PollEvents before each frame and Present after.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "engine/desktop/SdlDrawDevice.hpp"
#include "engine/desktop/SdlInput.hpp"
#include "engine/desktop/SdlWindow.hpp"

namespace eng {

class Engine;

class SdlDesktop {
 public:
  // Opens the window and installs its draw device; nullptr and the reason in `error`.
  // `meanwhile`, if given, runs on a thread of its own while the window and its renderer are
  // made (most of a start-up's time, all of it in SDL's video calls, which stay on this thread):
  // it may use the engine, which the desktop touches only after it has returned. Its token is
  // stopped as soon as the window is open, so that work worth doing only while waiting for the
  // window can be left out. Whatever it throws is thrown here.
  static std::unique_ptr<SdlDesktop> Open(
      Engine& engine, const WindowOptions& options, std::string& error,
      const std::function<void(std::stop_token windowOpen)>& meanwhile = {});
  ~SdlDesktop();
  SdlDesktop(const SdlDesktop&) = delete;
  SdlDesktop& operator=(const SdlDesktop&) = delete;

  // Handles every pending SDL event (input, resizes, closing the window).
  void PollEvents();
  void Present() { device_->Present(); }

  SdlWindow& window() { return *window_; }
  SdlDrawDevice& device() { return *device_; }
  SdlInput& input() { return input_; }

 private:
  SdlDesktop(Engine& engine, std::unique_ptr<SdlWindow> window);
  void ApplyGeometry();

  Engine& engine_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlDrawDevice> device_;
  SdlInput input_;
};

}  // namespace eng
