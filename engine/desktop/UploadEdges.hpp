// UploadEdges: what the window's draw device does to art before it goes up to the renderer,
// which draws it with linear filtering: only the box of visible pixels is uploaded, and the
// fully transparent pixels around visible ones take their colour, so that filtering at the
// edges blends towards the art's own colour rather than towards black.
#pragma once

#include <cstdint>

#include "engine/assets/Texture.hpp"
#include "engine/render/DrawDevice.hpp"

namespace eng {

// The bounding box of the pixels of `t` that are not fully transparent, grown by `margin`
// pixels and clipped to the texture (texture pixels, y from the bottom); empty if none.
IntRect VisibleBox(const Texture& t, int margin);

// Makes every fully transparent pixel that touches a visible one (in its row or column) take
// that neighbour's colour, keeping its alpha at 0. Rows top first, `width * 4` bytes each.
void BleedTransparentEdges(uint8_t* rgba, int width, int height);

}  // namespace eng
