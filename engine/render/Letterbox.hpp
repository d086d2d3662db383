// Letterbox: where the game's screen sits inside a window's drawable area.
//
// The game is drawn at the window's own pixel size (sharp, and no scaling pass), but keeps
// the portrait shape of its canvas: the largest rectangle of that aspect ratio that fits is
// centred in the drawable area, and the bars around it are filled with kBarColor, a dimmed
// shade of the game's pastel backdrop (black bars would frame a cheerful game in mourning).
// The engine's screen size is that rectangle's size; pointer positions are mapped into it.
// Headless runs use the same rectangle, so they lay out exactly as a window of that size.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.hpp"

namespace eng {

struct Viewport {
  // In drawable pixels, origin at the TOP left (as SDL counts), y down.
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

// The game canvas shape: 1080 x 1920, portrait.
inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;

// The letterbox bars: #CFDCEB, the wardrobe's sky-blue backdrop a little dimmed, so the bars
// read as a frame around the game and not as part of it.
inline constexpr Color kBarColor{207.0f / 255.0f, 220.0f / 255.0f, 235.0f / 255.0f, 1.0f};

// The centred rectangle of aspect `aspectW : aspectH` that fits `drawableW x drawableH`.
// An aspect of 0 (either side) means "use the whole area". Never smaller than 1 x 1.
Viewport FitViewport(int drawableW, int drawableH, int aspectW = kCanvasWidth, int aspectH = kCanvasHeight);

// A point in drawable pixels (top-left origin, y down; a pixel's centre is at +0.5) ->
// screen pixels of the viewport with the origin at the LOWER left, y up.
glm::vec2 DrawableToScreen(const Viewport& vp, glm::vec2 drawable);

}  // namespace eng
