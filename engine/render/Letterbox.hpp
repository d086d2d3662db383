// Letterbox: where the game's screen sits inside a window's drawable area.
//
// The game is drawn at the window's own pixel size (sharp, and no scaling pass), but keeps
// the portrait shape of its canvas: the largest rectangle of that aspect ratio that fits is
// centred in the drawable area, and the bars around it are filled with kBarColor, a dimmed
// shade of the game's pastel backdrop (black bars would frame a cheerful game in mourning).
// The engine's screen size is that rectangle's size; pointer positions are mapped into it.
// Headless runs use the same rectangle, so they lay out exactly as a window of that size.
// A scene may ask for the whole window instead (ScreenFill, see ScreenShape.hpp): FitScreen.
#pragma once

#include <glm/glm.hpp>
#include <optional>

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

// The whole window for a screen laid out for landscape too: in a window wider than tall the screen
// takes all of it, but no narrower than minAspect and no wider than maxAspect (width / height),
// the shapes the asking layout holds up at; beyond them bars fill the rest. A window taller than
// wide keeps the canvas's letterbox, the one shape portrait layouts are made for.
struct ScreenFill {
  float minAspect = 16.0f / 10.0f;
  float maxAspect = 2.0f;
  friend bool operator==(const ScreenFill&, const ScreenFill&) = default;
};

// The game screen inside a drawable area: FitViewport's letterbox without `fill`, otherwise as
// ScreenFill says. Aspects that are not positive numbers set no limit.
Viewport FitScreen(int drawableW, int drawableH, const std::optional<ScreenFill>& fill);

// A point in drawable pixels (top-left origin, y down; a pixel's centre is at +0.5) ->
// screen pixels of the viewport with the origin at the LOWER left, y up.
glm::vec2 DrawableToScreen(const Viewport& vp, glm::vec2 drawable);

}  // namespace eng
