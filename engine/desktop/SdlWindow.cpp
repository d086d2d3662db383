/*
 * Opens the game's window, with an SDL renderer if asked, and keeps its sizes and the game's
 * viewport up to date. Open goes from the video subsystem to the window, the icon, the renderer
 * and the first geometry, and a failure on the way other than the icon's ends it with a reason.
 * Later size events and changes of the fill rule both end in RefreshGeometry, whose result tells
 * the caller whether anything moved.
 */
#include "engine/desktop/SdlWindow.hpp"

#include <SDL.h>

#include "engine/core/AppInfo.hpp"
#include "engine/core/Log.hpp"

namespace eng {

namespace {

// The icon's pixels as an SDL surface (straight RGBA bytes = ABGR8888 on little-endian words).
void SetIcon(SDL_Window* window, const Texture& icon) {
  if (icon.empty()) return;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.Bytes()), icon.width(), icon.height(), 32,
                                         int(icon.RowBytes()), SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    Log::Warning(std::string("Window icon not set: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, s);
  // The surface only borrowed the texture's pixels, so this frees the surface and leaves them
  // alone. SDL has made its own copy for the window by now.
  SDL_FreeSurface(s);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& o, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video could not start: ") + SDL_GetError();
    return nullptr;
  }
  // Made only after the subsystem has started, because the destructor stops it. From here on an
  // early return also gives back whatever was created.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  const std::string title = o.title.empty() ? AppInfo::ProductName() : o.title;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, flags);
  if (!w->window_) {
    error = std::string("Window could not be opened: ") + SDL_GetError();
    return nullptr;  // the destructor stops the video subsystem again
  }
  if (o.icon) SetIcon(w->window_, *o.icon);

  if (o.renderer) {
    Uint32 rflags = o.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0;
    if (o.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, rflags);
    if (!w->renderer_ && !o.softwareRenderer) {
      // No accelerated renderer: fall back to SDL's software one.
      w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
      error = std::string("Renderer could not be created: ") + SDL_GetError();
      return nullptr;
    }
  }
  w->RefreshGeometry();
  return w;
}

SdlWindow::~SdlWindow() {
  // The renderer goes before the window it draws into, and the video subsystem last. Either
  // pointer may be null after a failed Open.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindow::rendererName() const {
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
  return info.name ? info.name : "";
}

bool SdlWindow::RefreshGeometry() {
  WindowGeometry g;
  SDL_GetWindowSize(window_, &g.windowW, &g.windowH);
  // Without a renderer the window's own pixel size counts. If the renderer cannot tell its output
  // size, one pixel per point is assumed.
  if (!renderer_) {
    SDL_GetWindowSizeInPixels(window_, &g.drawableW, &g.drawableH);
  } else if (SDL_GetRendererOutputSize(renderer_, &g.drawableW, &g.drawableH) != 0) {
    g.drawableW = g.windowW;
    g.drawableH = g.windowH;
  }
  g.viewport = FitScreen(g.drawableW, g.drawableH, fill_);
  // The pixel sizes are compared as well as the points: a 540 x 960 window moved to a denser
  // display can keep its points while its drawable becomes 1080 x 1920.
  const bool changed = g.windowW != geometry_.windowW || g.windowH != geometry_.windowH ||
                       g.drawableW != geometry_.drawableW || g.drawableH != geometry_.drawableH ||
                       !(g.viewport == geometry_.viewport);
  geometry_ = g;
  return changed;
}

bool SdlWindow::SetScreenFill(const std::optional<ScreenFill>& fill) {
  // Kept, so that later size changes are fitted by the same rule.
  fill_ = fill;
  return RefreshGeometry();
}

bool SdlWindow::HandleEvent(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT || SDL_GetWindowFromID(e.window.windowID) != window_) return false;
  // SDL can send both events for one resize. The second refresh then finds the same sizes and
  // returns false.
  if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED && e.window.event != SDL_WINDOWEVENT_RESIZED)
    return false;
  return RefreshGeometry();
}

}  // namespace eng
