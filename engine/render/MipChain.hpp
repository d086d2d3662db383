// MipChain: half-size copies of art, so that art drawn well below its size stays whole. Bilinear
// sampling reads two texels a pixel on each axis: under half size it passes over texels, and thin
// lines and small letters break up (the cards and labels of a 405 x 720 screen, drawn at 0.375).
// Level k is the picture at 1 / 2^k of its size, each texel the average of the four premultiplied
// texels it replaces (so each colour is weighted by its alpha, and transparent neighbours do not
// darken an edge); a quad drawn at a scale under 1/2 samples the level that leaves it a scale
// between 1/2 and 1. Levels are made from the premultiplied copy (TextureCache), the first time a
// quad needs them, and kept with it: a third more memory for the art that is drawn that small.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/DrawDevice.hpp"
#include "engine/render/TextureCache.hpp"

namespace eng {

// The picture at half its size: texel (x, y) of the result (y from the bottom) is the average of
// texels x 2x, 2x + 1 and y 2y, 2y + 1 of `t`, those of them inside `t` (a picture of odd size
// ends on a column or row of one or two). Keeps `t`'s version.
std::shared_ptr<const PreparedTexture> HalfSize(const PreparedTexture& t);

// The level a quad mapped by `toScreen` (source texels -> screen pixels) is drawn from: 0 when it
// is drawn at half size or more on both axes, else the k that leaves its larger scale in (1/2, 1].
// Kept under `maxLevel`, the last level a picture of its size has.
int MipLevelFor(const glm::mat3& toScreen, int maxLevel = 15);

// Moves a quad's source rectangle (texels of level 0) and mapping onto level k: the rectangle in
// level-k texels, rounded outwards, and the mapping from those, so that what is drawn stays in
// place.
void ToMipLevel(int level, IntRect& src, glm::mat3& toScreen);

// How many levels below level 0 a picture of width x height has (down to 1 x 1).
int MipLevels(int width, int height);

}  // namespace eng
