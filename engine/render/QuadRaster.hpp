// QuadRaster: the pixel loops of the software renderer, drawing prepared textures into a
// block of premultiplied pixels. The software device draws its frames with them, and its
// cache of resampled quads draws with the same loops into a block of its own, so that a
// cached quad holds exactly the pixels the plain path would have drawn.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/DrawDevice.hpp"
#include "engine/render/PixelOps.hpp"
#include "engine/render/TextureCache.hpp"

namespace eng {

// A block of premultiplied pixels standing for the screen rectangle `area` (y from the bottom);
// memory row 0 is the top row of the area.
struct PixelTarget {
  uint32_t* pixels = nullptr;
  IntRect area;
  int stride() const { return area.x1 - area.x0; }
  // The pixel of screen column x is element x - area.x0 of the row.
  uint32_t* Row(int screenY) const { return pixels + size_t(area.y1 - 1 - screenY) * size_t(stride()); }
};

// Copies the source rectangle `src` of `tex` unscaled with its lower-left corner at screen
// (dx, dy): opaque runs copied, translucent runs blended, transparent pixels skipped. `clip`
// lies inside the target's area.
void BlitRuns(const PreparedTexture& tex, const IntRect& src, int dx, int dy, const IntRect& clip,
              const pixel::Tint& tint, const PixelTarget& target);

// Draws `src` of `tex` mapped by `toScreen` (source pixels -> screen pixels), sampled
// bilinearly at the pixel centres and clamped to the source rectangle. Only the part inside
// `clip` (which lies inside the target's area) is drawn.
void SampleQuad(const PreparedTexture& tex, const IntRect& src, const glm::mat3& toScreen,
                const IntRect& clip, const pixel::Tint& tint, const PixelTarget& target);

// Fills `r` (inside the target's area) with the premultiplied colour `c`.
void FillRect(const IntRect& r, uint32_t c, const PixelTarget& target);

// The screen pixels whose centres a quad of size w x h mapped by `toScreen` may cover.
IntRect QuadBounds(const glm::mat3& toScreen, float w, float h);

}  // namespace eng
