/*
 * Keeps a streaming texture in step with the in-memory frame and redraws the window from it. Show
 * uploads either everything or just the changed rectangles, depending on whole_, which a new
 * texture or Invalidate sets and a completed present clears.
 */
#include "engine/desktop/RendererPresenter.hpp"

#include <SDL.h>

#include <algorithm>

namespace eng {

RendererPresenter::RendererPresenter(SDL_Renderer* renderer, std::string name)
    : renderer_(renderer), name_(std::move(name)) {}

RendererPresenter::~RendererPresenter() {
  // The texture goes first, since destroying the renderer frees its textures too.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

bool RendererPresenter::Show(const FrameView& f, const std::vector<IntRect>& changed, const Viewport& vp) {
  if (!f.pixels || f.width <= 0 || f.height <= 0) return false;
  if (!texture_ || textureW_ != f.width || textureH_ != f.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, f.width,
                                 f.height);
    if (!texture_) return false;
    // The frame's words are premultiplied: drawn without blending they show it over black.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureW_ = f.width;
    textureH_ = f.height;
    // A new texture has no defined contents, so partial uploads must wait for a full one.
    whole_ = true;
  }
  const int pitch = f.width * int(sizeof(uint32_t));
  if (whole_) {
    SDL_UpdateTexture(texture_, nullptr, f.pixels, pitch);
  } else {
    if (changed.empty()) return true;
    for (const IntRect& c : changed) {
      const IntRect r = c.Intersect({0, 0, f.width, f.height});
      if (r.empty()) continue;
      // Changed rectangles count y from the bottom, pixel rows from the top: in a 100-row frame, y
      // 10 to 30 becomes rows 70 to 89.
      const SDL_Rect top{r.x0, f.height - r.y1, r.x1 - r.x0, r.y1 - r.y0};
      SDL_UpdateTexture(texture_, &top, f.pixels + size_t(top.y) * size_t(f.width) + size_t(top.x), pitch);
    }
  }
  // The back buffer holds nothing worth keeping after a present: all of it is drawn each time.
  const Color32 bar = kBarColor.To32();
  SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
  SDL_RenderClear(renderer_);
  // If frame and viewport sizes differ, the common top-left part is shown unscaled.
  const SDL_Rect dst{vp.x, vp.y, std::min(vp.width, f.width), std::min(vp.height, f.height)};
  const SDL_Rect src{0, 0, dst.w, dst.h};
  SDL_RenderCopy(renderer_, texture_, &src, &dst);
  SDL_RenderPresent(renderer_);
  whole_ = false;
  return true;
}

}  // namespace eng
