// ScreenCapture: the last drawn frame as a new texture, as a game reads it after waiting for
// the end of the frame (routines waiting for the end of the frame run after drawing).
#pragma once

#include <memory>

#include "engine/assets/Texture.hpp"

namespace eng {

class Engine;

class ScreenCapture {
 public:
  // The last frame drawn by the current engine's draw system, screen-sized, straight alpha,
  // without what stands for something outside the game's frame (DrawSystem::CaptureFrame).
  // Without a draw device (or before the first frame) an empty texture and a warning.
  static std::shared_ptr<Texture> CaptureScreenshotAsTexture();
  static std::shared_ptr<Texture> CaptureScreenshotAsTexture(Engine& engine);
};

}  // namespace eng
