#include "engine/desktop/SurfacePresenter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.hpp"

namespace eng {

namespace {

// The part of a frame's damage rectangle (rows from the bottom) inside the frame and the viewport,
// in rows from the top.
SDL_Rect TopDown(const IntRect& r, const FrameView& f, const Viewport& vp) {
  const IntRect c = r.Intersect({0, 0, std::min(f.width, vp.width), f.height});
  const int y0 = std::max(f.height - c.y1, 0), y1 = std::min(f.height - c.y0, vp.height);
  return {c.x0, y0, std::max(c.x1 - c.x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

SurfacePresenter::SurfacePresenter(SDL_Window* window) : window_(window) {
  // Left to itself SDL may back the window surface with a GL texture, which on a machine without
  // a GPU loads the very software rasterizer this presenter is here to avoid: a plain surface,
  // shared with the X server where it can (MIT-SHM), is both lighter and faster.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void SurfacePresenter::Copy(SDL_Surface* s, const FrameView& f, const SDL_Rect& r, const Viewport& vp) {
  const int dx = vp.x + r.x, dy = vp.y + r.y;
  const SDL_Rect fit = SDL_Rect{dx, dy, r.w, r.h};
  SDL_Rect clipped;
  const SDL_Rect surfaceRect{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&fit, &surfaceRect, &clipped)) return;
  const int sx = r.x + (clipped.x - dx), sy = r.y + (clipped.y - dy);
  const uint32_t* src = f.pixels + size_t(sy) * size_t(f.width) + size_t(sx);
  auto* dst = static_cast<uint8_t*>(s->pixels) + size_t(clipped.y) * size_t(s->pitch) +
              size_t(clipped.x) * s->format->BytesPerPixel;
  const Uint32 format = s->format->format;
  if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
    // The usual window format (X11, Wayland): blue in the low byte; the frame has red there.
    // Four pixels at a time in the compiler's vector type (SSE2 here, NEON on ARM).
    using V = uint32_t __attribute__((vector_size(16)));
    const V keep = {0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u};
    const V low = {0xFFu, 0xFFu, 0xFFu, 0xFFu};
    const V opaque = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    for (int y = 0; y < clipped.h; ++y) {
      const uint32_t* in = src + size_t(y) * size_t(f.width);
      auto* out = reinterpret_cast<uint32_t*>(dst + size_t(y) * size_t(s->pitch));
      int x = 0;
      for (; x + 4 <= clipped.w; x += 4) {
        V p;
        std::memcpy(&p, in + x, sizeof(V));
        const V q = opaque | (p & keep) | ((p >> 16) & low) | ((p & low) << 16);
        std::memcpy(out + x, &q, sizeof(V));
      }
      for (; x < clipped.w; ++x) {
        const uint32_t p = in[x];
        out[x] = 0xFF000000u | (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
      }
    }
    return;
  }
  if (format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888) {
    for (int y = 0; y < clipped.h; ++y)
      std::memcpy(dst + size_t(y) * size_t(s->pitch), src + size_t(y) * size_t(f.width),
                  size_t(clipped.w) * sizeof(uint32_t));
    return;
  }
  SDL_ConvertPixels(clipped.w, clipped.h, SDL_PIXELFORMAT_ABGR8888, src, f.width * int(sizeof(uint32_t)),
                    format, dst, s->pitch);
}

bool SurfacePresenter::Show(const FrameView& f, const std::vector<IntRect>& changed, const Viewport& vp) {
  if (!f.pixels || f.width <= 0 || f.height <= 0) return false;
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) {
    if (!warned_)
      Log::Warning(std::string("The window has no surface to show the game in: ") + SDL_GetError());
    warned_ = true;
    whole_ = true;
    return false;
  }
  const bool whole = whole_ || s != surface_ || s->w != surfaceW_ || s->h != surfaceH_ || !(vp == viewport_);
  if (!whole && changed.empty()) return true;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) {
    whole_ = true;
    return false;
  }
  rects_.clear();
  if (whole) {
    // The bars around the game screen, then the whole game screen.
    const Color32 bar = kBarColor.To32();
    const Uint32 barColor = SDL_MapRGB(s->format, bar.r, bar.g, bar.b);
    const SDL_Rect r = TopDown({0, 0, f.width, f.height}, f, vp);
    const int x1 = vp.x + r.w, y1 = vp.y + r.h;
    const SDL_Rect bars[] = {
        {0, 0, s->w, vp.y}, {0, y1, s->w, s->h - y1}, {0, vp.y, vp.x, r.h}, {x1, vp.y, s->w - x1, r.h}};
    for (const SDL_Rect& b : bars)
      if (b.w > 0 && b.h > 0) SDL_FillRect(s, &b, barColor);
    Copy(s, f, r, vp);
  } else {
    for (const IntRect& c : changed) {
      const SDL_Rect r = TopDown(c, f, vp);
      if (r.w <= 0 || r.h <= 0) continue;
      Copy(s, f, r, vp);
      rects_.push_back({vp.x + r.x, vp.y + r.y, r.w, r.h});
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  const int shown = whole ? SDL_UpdateWindowSurface(window_)
                          : SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
  surface_ = s;
  surfaceW_ = s->w;
  surfaceH_ = s->h;
  viewport_ = vp;
  whole_ = shown != 0;
  return shown == 0;
}

}  // namespace eng
