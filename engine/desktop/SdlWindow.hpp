// SdlWindow: the game's window and its SDL renderer.
//
// A portrait, resizable window (540 x 960 unless told otherwise) titled with the product
// name. The game draws at the window's drawable pixel size into a letterboxed viewport of
// the canvas's shape, or of the whole window while the game asks for it (see Letterbox.hpp,
// FitScreen); geometry() tells the current sizes, refreshed when the window changes size.
//
// Opening SDL's video starts SDL; the window stops it again when it is destroyed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Texture.hpp"
#include "engine/render/Letterbox.hpp"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title;  // empty: the product name
  bool resizable = true;
  bool hidden = false;  // tests: no window on screen
  bool vsync = true;
  // Forces SDL's software renderer (tests compare it pixel by pixel); otherwise SDL picks
  // the best renderer it has, accelerated if it can.
  bool softwareRenderer = false;
  // False: no SDL renderer at all (the game's own frames go to the window's surface, or to a
  // renderer the caller makes); geometry() then reads the window's pixel size.
  bool renderer = true;
  std::shared_ptr<Texture> icon;  // none: SDL's default
};

struct WindowGeometry {
  int windowW = 0, windowH = 0;      // points
  int drawableW = 0, drawableH = 0;  // pixels
  Viewport viewport;                 // the game screen inside the drawable
};

class SdlWindow {
 public:
  // Opens the window; nullptr and the reason in `error` if SDL cannot (no display...).
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The renderer's name as SDL reports it ("opengl", "software", ...).
  std::string rendererName() const;

  const WindowGeometry& geometry() const { return geometry_; }
  // Reads the sizes again; true if they changed.
  bool RefreshGeometry();
  // Refreshes the geometry on window size events; true if it changed.
  bool HandleEvent(const SDL_Event& event);
  // The game screen's rule inside the window from now on (none: the letterbox); true if the
  // geometry changed.
  bool SetScreenFill(const std::optional<ScreenFill>& fill);

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  WindowGeometry geometry_;
  std::optional<ScreenFill> fill_;
};

}  // namespace eng
