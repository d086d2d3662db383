// SurfacePresenter: shows frames through the window's own surface (SDL_GetWindowSurface), the
// changed rectangles copied in and shown with SDL_UpdateWindowSurfaceRects. See WindowPresenter.
#pragma once

#include <vector>

#include "engine/desktop/WindowPresenter.hpp"

struct SDL_Surface;
struct SDL_Rect;

namespace eng {

class SurfacePresenter final : public WindowPresenter {
 public:
  explicit SurfacePresenter(SDL_Window* window);

  bool Show(const FrameView& frame, const std::vector<IntRect>& changed, const Viewport& viewport) override;
  void Invalidate() override { whole_ = true; }
  bool needsWhole() const override { return whole_; }
  std::string name() const override { return "window surface"; }

 private:
  // Copies the frame's rectangle `r` (rows from the top) to the surface at the viewport.
  void Copy(SDL_Surface* s, const FrameView& frame, const SDL_Rect& r, const Viewport& vp);

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;  // the one last shown into
  int surfaceW_ = 0, surfaceH_ = 0;
  Viewport viewport_;
  bool whole_ = true;
  bool warned_ = false;
  std::vector<SDL_Rect> rects_;
};

}  // namespace eng
