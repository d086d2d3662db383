// UploadEdges: what the window's draw device does to art before it goes up to the renderer,
// which draws it with linear filtering: only the box of visible pixels is uploaded, and the
// fully transparent pixels around visible ones take their colour, so that filtering at the
// edges blends towards the art's own colour rather than towards black.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/Texture.hpp"
#include "engine/render/DrawDevice.hpp"

namespace eng {

// The bounding box of the pixels of `t` that are not fully transparent, grown by `margin`
// pixels and clipped to the texture (texture pixels, y from the bottom); empty if none.
IntRect VisibleBox(const Texture& t, int margin);

// Makes every fully transparent pixel that touches a visible one (in its row or column) take
// that neighbour's colour, keeping its alpha at 0. Rows top first, `width * 4` bytes each.
void BleedTransparentEdges(uint8_t* rgba, int width, int height);

// Copies rows [r0, r1) of `box` (counted from the box's top row) of `t`'s pixels, which are in
// memory, into `out`: rows top first, the box's width * 4 bytes each.
void CopyBoxRows(const Texture& t, const IntRect& box, int r0, int r1, uint8_t* out);

// What goes up to the renderer for a picture: its visible box (VisibleBox with a margin of 1)
// and that box's pixels with their edges bled, rows top first.
struct UploadPixels {
  IntRect box;
  std::vector<uint8_t> rgba;
};
// UploadPixels of `t`, whose pixels are in memory.
UploadPixels PrepareUpload(const Texture& t);

// UploadsAhead: pictures made ready for the window's renderer before there is a device to take
// them: start-up prepares the first frame's art on a thread of its own while the window is being
// made, and the device takes each picture as it uploads it. Safe to use from any thread.
class UploadsAhead {
 public:
  // Prepares `t` (pixels in memory) and keeps the result for its current version.
  static void Add(const Texture& t);
  // The pixels kept for `t`'s current version, taken out; none if there are none.
  static std::optional<UploadPixels> Take(const Texture& t);
  // Lets go of everything kept (what the first frame did not draw is not worth keeping).
  static void Clear();
};

}  // namespace eng
