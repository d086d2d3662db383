// WindowPresenter: puts the software device's frames on the window.
//
// The game draws every frame in memory (SoftwareDrawDevice), the same pixels as headless runs
// and screenshots; a presenter shows the part of a frame that changed since the frame it showed
// before. Two kinds, chosen once per window (ChoosePresenter):
//   - SurfacePresenter: copies the changed rectangles into the window's own surface and asks
//     the window system to show just those. No GPU and no GL context at all: the cheapest way
//     on a machine whose GL would only be a software rasterizer (llvmpipe).
//   - RendererPresenter: a hardware SDL renderer; the changed rectangles are uploaded into a
//     texture of the frame, which is drawn whole and presented (vsync where asked for).
// Both fill the letterbox bars around the game screen with kBarColor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawDevice.hpp"
#include "engine/render/Letterbox.hpp"

struct SDL_Window;

namespace eng {

// A frame in memory: width x height words, rows top first. Premultiplied RGBA words (R in the
// low byte) are shown over black, which for the game's opaque frames is the frame itself.
struct FrameView {
  const uint32_t* pixels = nullptr;
  int width = 0, height = 0;
};

class WindowPresenter {
 public:
  virtual ~WindowPresenter() = default;

  // Shows `frame` at `viewport` of the window. `changed` lists what differs (screen rows from the
  // bottom) from the frame this presenter showed last; the whole frame is shown instead when
  // that one is not on the window any more (first frame, resized or uncovered window). False
  // if the window could not take it (then the next frame is shown whole).
  virtual bool Show(const FrameView& frame, const std::vector<IntRect>& changed,
                    const Viewport& viewport) = 0;
  // The next Show shows the whole frame (the window's contents were lost, e.g. uncovered).
  virtual void Invalidate() = 0;
  // True while the next Show would show the whole frame, whatever changed.
  virtual bool needsWhole() const = 0;
  // What shows the frames, for the log ("window surface", "renderer opengl (...)").
  virtual std::string name() const = 0;
};

// Picks the cheapest honest way for this machine: a hardware renderer if the machine has one
// (an accelerated SDL renderer whose GL is not a software rasterizer), else the window surface.
// WT_WINDOW_PRESENT=surface or =renderer forces one (to measure both on the same machine).
// `why` tells how it was decided.
std::unique_ptr<WindowPresenter> ChoosePresenter(SDL_Window* window, bool vsync, std::string& why);

}  // namespace eng
