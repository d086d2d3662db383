// Checks of what a player sees on a shipped screen: overlapping rectangles, the part of an image
// that is really drawn, and decoration of a backdrop picture under a control.
#pragma once

#include "engine/core/Transform.hpp"
#include "engine/ui/Image.hpp"

namespace game_test {

// The two screen rectangles share more than a pixel's width both ways.
bool Overlap(const eng::Rect& a, const eng::Rect& b);

// Where on the screen an image's sprite has pixels that are not fully transparent: its visible
// box (the picture's crop, kept when it was loaded) placed in the image's rectangle.
eng::Rect VisibleRect(const eng::Image& image);

// Pixels of a backdrop picture under a screen rectangle that are decoration (stars, hearts,
// dots): neither of its two fills (sky and ground) nor a blend of them along the ground's edge.
int DecorationPixelsUnder(const eng::Image& backdrop, const eng::Rect& screenRect);

}  // namespace game_test
