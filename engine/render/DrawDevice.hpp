// DrawDevice: where frames are drawn. The draw system hands it textured quads in screen
// pixels (origin lower left, y up); a device draws them in the order given.
//
// A quad maps its source rectangle (texture pixels, u to the right and v up from the
// rectangle's lower-left corner) to the screen with a 2D affine transform, multiplies the
// texels by a colour tint (straight alpha) and may be clipped to a screen rectangle.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/assets/Texture.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Transform.hpp"

namespace eng {

// A rectangle of whole screen pixels, half-open: [x0, x1) x [y0, y1), y from the bottom.
struct IntRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  IntRect Intersect(const IntRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  // The pixels whose centres lie inside `r`.
  static IntRect FromRect(const Rect& r);
  friend bool operator==(const IntRect&, const IntRect&) = default;
};

struct Quad {
  // None: a solid rectangle of `tint` (the source rectangle then only gives the size).
  const Texture* texture = nullptr;
  Rect source{0, 0, 1, 1};
  // Source pixels -> screen pixels (column-major, third column = translation).
  glm::mat3 toScreen{1.0f};
  Color tint = Color::White();
  std::optional<IntRect> clip;
};

// The stored pixels of `t` that a quad's source rectangle reaches, and the quad's mapping from
// them: the source rectangle in whole pixels (rounded) clipped to the picture, then to the block
// a cropped texture stores, with `toScreen` moved on so that what is drawn stays in place.
// False when the quad reaches no stored pixel.
bool StoredSource(const Quad& q, const Texture& t, IntRect& src, glm::mat3& toScreen);

// The screen pixels a quad may change (before its clip), grown by one pixel for the rounding of
// unscaled placements. Worked out from the quad's source rectangle in the whole picture, so a
// texture that is not decoded yet stays so.
IntRect QuadReach(const Quad& q);
// Whether a quad may draw anything into a frame of width x height: some of its reach inside its
// clip and the frame, and not fully transparent.
bool QuadMayDraw(const Quad& q, int width, int height);

class DrawDevice {
 public:
  virtual ~DrawDevice() = default;

  // Starts a frame of width x height pixels filled with `clear`.
  virtual void BeginFrame(int width, int height, Color clear) = 0;
  virtual void DrawQuad(const Quad& quad) = 0;
  // Draws a picture of rendered text (white or coloured glyphs on transparent pixels).
  // Devices that keep text apart from other art override this; by default it is a quad.
  virtual void DrawText(const Texture& text, const glm::mat3& toScreen, Color tint,
                        const std::optional<IntRect>& clip) {
    DrawQuad({&text, Rect{0, 0, float(text.width()), float(text.height())}, toScreen, tint, clip});
  }
  // Finishes the frame; the finished frame is what CaptureFrame returns until the next one ends.
  virtual void EndFrame() = 0;
  // A copy of the last finished frame (straight alpha), or an empty texture before the first.
  virtual std::shared_ptr<Texture> CaptureFrame() const = 0;

  virtual int width() const = 0;
  virtual int height() const = 0;

  // Whether the device holds its own copy of the current version of `t`, so that drawing it
  // needs none of the texture's pixels (the draw system decodes, ahead of a frame, only the art
  // the device does not hold).
  virtual bool Holds(const Texture& /*t*/) const { return false; }
  // Makes the device's copy of `t` now, ahead of drawing it (the draw system calls this between
  // frames, for art it has just decoded). By default nothing: the copy is made when drawn.
  virtual void Prepare(const Texture& /*t*/) {}
  // Makes ready now what drawing `quad` as it stands would need (art of a hidden screen, shown
  // again soon), from art whose pixels are in memory or that the device holds: its copy of the
  // art and whatever else it keeps for such a quad. What is ready already counts as in use, so
  // it is kept; with `mayMake` false nothing new is made. True when something was made.
  virtual bool PrepareQuad(const Quad& /*quad*/, bool /*mayMake*/) { return false; }
};

}  // namespace eng
