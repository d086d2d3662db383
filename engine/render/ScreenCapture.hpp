// ScreenCapture: the last drawn frame as a new texture, as a game reads it after waiting for
// the end of the frame (routines waiting for the end of the frame run after drawing).
#pragma once

#include <memory>

#include "engine/assets/Texture.hpp"

namespace eng {

class Engine;

class ScreenCapture {
 public:
  // The last frame drawn by the engine's draw system, screen-sized, straight alpha, without what
  // stands for something outside the game's frame (DrawSystem::CaptureFrame). Without a draw
  // device (or before the first frame) an empty texture and a warning.
  static std::shared_ptr<Texture> CaptureScreenshotAsTexture(Engine& engine);
  // The picture of a photo: the same frame drawn at the canvas's full size (kCanvasWidth x
  // kCanvasHeight, the screen's shape kept) on a screen narrower than that, at the screen's own
  // size on one as wide or wider; the frame shown on screen is left as it was
  // (DrawSystem::CaptureFrameAt). Empty, with a warning, as above.
  static std::shared_ptr<Texture> CapturePhoto(Engine& engine);
  // The size CapturePhoto draws for a screen of width x height.
  static void PhotoSize(int screenWidth, int screenHeight, int& width, int& height);
};

}  // namespace eng
